/*
 * Steps a 48-bit state and hands out its top bits as draws, which the other methods reduce to a
 * range or use to pick distinct numbers. Each draw advances the state once, so the number and
 * order of calls decide what comes next.
 */
#include "services/random48.h"

#include <cstdlib>
#include <numeric>

#include "base/numeric.h"

namespace pyrrin {
namespace {

constexpr int STATE_BITS = 48;
constexpr std::uint64_t MULTIPLIER = 0x5DEECE66D;
constexpr std::uint64_t ADDEND = 0xB;
constexpr std::uint64_t MASK = (std::uint64_t{1} << STATE_BITS) - 1;

}  // namespace

void Random48::SetSeed(std::int64_t seed) {
    // SetState then keeps the low 48 bits, so seeds that differ only in their top 16 bits give the
    // same sequence.
    SetState(static_cast<std::uint64_t>(seed) ^ MULTIPLIER);
}

void Random48::SetState(std::uint64_t state) {
    seed_ = state & MASK;
}

std::int32_t Random48::Next(int numBits) {
    CheckIndex(numBits, STATE_BITS + 1);
    // The product may wrap at 64 bits without harm, as its low 48 bits stay exact.
    seed_ = (seed_ * MULTIPLIER + ADDEND) & MASK;
    // With 32 bits the shift is 16, and a set top bit makes the result negative.
    return static_cast<std::int32_t>(seed_ >> (STATE_BITS - numBits));
}

std::int32_t Random48::Next() {
    const std::int32_t draw = Next(32);
    // The magnitude of INT32_MIN does not fit in 32 bits, so that draw becomes 0.
    return draw == INT32_MIN ? 0 : std::abs(draw);
}

std::int32_t Random48::Random(std::int32_t n) {
    return n == 0 ? Next() : Remainder(Next(), n);
}

std::vector<std::int32_t> Random48::SelectNFromM(std::int32_t m, std::int32_t n) {
    if (n < 0 || m < n || m > 0xFFFF) Raise(ErrorKind::InvalidArgument, "M >= N && M <= 0xFFFF && N < 0xFFFF");
    std::vector<std::int32_t> pool(static_cast<std::size_t>(m));
    std::iota(pool.begin(), pool.end(), 0);
    // Swaps a random one of the remaining items into place `i`, so nothing repeats. As `n` is at
    // most `m`, `m - i` stays at 1 or more and Random never gets 0, for which it would return the
    // raw draw.
    for (std::int32_t i = 0; i < n; ++i) std::iter_swap(pool.begin() + i, pool.begin() + i + Random(m - i));
    pool.resize(static_cast<std::size_t>(n));
    return pool;
}

}  // namespace pyrrin
