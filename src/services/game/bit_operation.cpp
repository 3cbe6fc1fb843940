/*
 * Marks seeded, randomly chosen positions in two 64-bit words and looks them up with the index
 * wrapped round the length.
 */
#include "services/game/bit_operation.h"

#include <algorithm>

#include "base/error.h"
#include "services/random_ex.h"

namespace pyrrin {

BitOperation::BitOperation(int bitLenth, int bits, std::int64_t seed) : bitLength_(std::min(bitLenth, MAX_BIT_LENGTH)) {
    if (bitLength_ < 1) Raise(ErrorKind::InvalidArgument, "cannot make a pattern of {} positions", bitLenth);
    if (bits == bitLength_) {
        // This also sets bits beyond the length; CheckBit never reaches them, but High and Low
        // show them.
        high_ = low_ = ~std::uint64_t{0};
    } else if (bits > 0) {
        for (const int position : RandomEx(seed).SelectNFromM(bitLength_, bits)) {
            (position < 64 ? low_ : high_) |= std::uint64_t{1} << position % 64;
        }
    }
}

bool BitOperation::CheckBit(int index) const {
    if (index < 0) return false;
    // With 10 positions, index 23 reads position 3.
    const int position = index % bitLength_;
    return ((position < 64 ? low_ : high_) >> position % 64 & 1) != 0;
}

}  // namespace pyrrin
