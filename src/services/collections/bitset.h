#pragma once

#include <cstdint>
#include <vector>

namespace pyrrin {

/// A fixed number of bits, all clear at first. Positions are checked.
class Bitset {
public:
    static constexpr int BIT_WIDTH = 64;
    static constexpr int MAX_BITS = 1 << 26;

    explicit Bitset(int maxBits);

    bool GetBit(int index) const;
    void SetBit(int index, bool mask);
    /// The first clear position from `index` on, wrapping around; -1 when there is none.
    int GetNearIndex(int index) const;

private:
    int FindClear(std::size_t from) const;

    std::size_t maxBits_;
    std::vector<std::uint64_t> words_;
};

}  // namespace pyrrin
