/*
 * Keeps the flags in one Bitset and answers for a single number or for a group, where one set flag
 * is enough and an empty group gives false.
 */
#pragma once

#include <algorithm>
#include <span>

#include "services/collections/bitset.h"

namespace pyrrin {

/// Numbered flags, one per red-dot marker.
class MultiRedPot {
public:
    explicit MultiRedPot(int max) : all_(max) {}

    void SetBits(int bit, bool redPot) { all_.SetBit(bit, redPot); }
    bool ExistBit(int bit) const { return all_.GetBit(bit); }
    bool ExistBit(std::span<const int> bits) const {
        return std::any_of(bits.begin(), bits.end(), [this](int bit) { return ExistBit(bit); });
    }

private:
    Bitset all_;
};

}  // namespace pyrrin
