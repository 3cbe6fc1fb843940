#pragma once

#include <cstdint>

namespace pyrrin {

/// A repeating pattern of `bits` hits among `bitLenth` positions, fixed by a seed.
class BitOperation {
public:
    static constexpr int MAX_BIT_LENGTH = 128;

    /// A length beyond the maximum is cut; one below 1, or more hits than positions, raises.
    BitOperation(int bitLenth, int bits, std::int64_t seed);
    virtual ~BitOperation() = default;

    /// False for a negative index.
    virtual bool CheckBit(int index) const;

    std::uint64_t High() const { return high_; }
    std::uint64_t Low() const { return low_; }
    int BitLength() const { return bitLength_; }

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
    int bitLength_;
};

}  // namespace pyrrin
