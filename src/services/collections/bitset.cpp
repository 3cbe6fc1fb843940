/*
 * Packs the bits into 64-bit words and looks for a clear one by skipping runs of set bits,
 * starting over from 0 when nothing is clear further on.
 */
#include "services/collections/bitset.h"

#include <bit>

#include "base/error.h"

namespace pyrrin {

Bitset::Bitset(int maxBits) : maxBits_(maxBits) {
    if (maxBits < 0 || maxBits > MAX_BITS) Raise(ErrorKind::InvalidArgument, "cannot make a set of {} bits", maxBits);
    words_.resize((maxBits_ + BIT_WIDTH - 1) / BIT_WIDTH);
}

bool Bitset::GetBit(int index) const {
    const std::size_t position = CheckIndex(index, maxBits_);
    return (words_[position / BIT_WIDTH] >> position % BIT_WIDTH & 1) != 0;
}

void Bitset::SetBit(int index, bool mask) {
    if (GetBit(index) != mask) words_[index / BIT_WIDTH] ^= std::uint64_t{1} << index % BIT_WIDTH;
}

int Bitset::GetNearIndex(int index) const {
    const int ahead = FindClear(CheckIndex(index, maxBits_));
    return ahead >= 0 ? ahead : FindClear(0);
}

int Bitset::FindClear(std::size_t from) const {
    while (from < maxBits_) {
        // The shift brings zeros in at the top, so a run ends with its word: from 70, with bits 70
        // to 127 set, it is 58, and the search goes on at 128.
        const int setRun = std::countr_one(words_[from / BIT_WIDTH] >> from % BIT_WIDTH);
        if (setRun == 0) return static_cast<int>(from);
        from += setRun;
    }
    return -1;
}

}  // namespace pyrrin
