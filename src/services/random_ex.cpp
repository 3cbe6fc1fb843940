/*
 * Turns the draws of one generator into ranges, even or odd numbers and weighted picks. The mutex
 * is taken only where the seed or the generator is touched; the range and weight methods reach the
 * generator through Next() and hold no lock themselves, because the mutex is not recursive. A
 * weighted pick draws a target below the total weight and walks the running sum until it passes
 * that target.
 */
#include "services/random_ex.h"

#include "base/numeric.h"
#include "data/dbase.h"
#include "services/time/date_mgr.h"

namespace pyrrin {
namespace {

/// Wraps. A weight that is negative, too large for 32 bits or not a number adds nothing.
template <class Weight>
std::int32_t SumOfWholeParts(std::span<const Weight> weights) {
    std::int32_t sum = 0;
    for (const double weight : weights) {
        // Not-a-number fails both comparisons. The limit is 2147483648 exactly, so 2147483647.5
        // still counts and is cut to INT32_MAX.
        if (weight > 0 && weight < INT32_MAX + 1.0) sum = WrapAdd(sum, static_cast<std::int32_t>(weight));
    }
    return sum;
}

// Gives the first index whose running sum exceeds the target. Weights 2, 0, 3 have the sums 2, 2,
// 5, so targets 0 and 1 give index 0, and 2 to 4 give index 2. A target of 5 or more gives -1.
template <class Weight>
std::int32_t IndexReaching(std::span<const Weight> weights, std::int32_t target) {
    double reached = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) reached += weights[i];
        if (target < reached) return static_cast<std::int32_t>(i);
    }
    return -1;
}

template <class Weight>
std::int32_t Pick(RandomEx& random, std::span<const Weight> weights, std::int32_t total) {
    if (total < 1) total = SumOfWholeParts(weights);
    // A total below 1, as after a sum that wrapped to a negative, gives -1 without a draw. A
    // caller's total above the real sum leaves room for no pick: with weights 2 and 3 and a total
    // of 10, targets 5 to 9 give -1.
    return weights.empty() || total < 1 ? -1 : IndexReaching(weights, random.Next(total));
}

}  // namespace

RandomEx::RandomEx() : RandomEx(DateMgr::Local()->Now()) {}

void RandomEx::SetSeed(std::int64_t seed) {
    const std::lock_guard lock(mutex_);
    seed_ = seed;
    generator_.SetSeed(seed);
}

// The seed as last set, not the generator's moving state, so draws do not change it.
std::int64_t RandomEx::GetSeed() const {
    const std::lock_guard lock(mutex_);
    return seed_;
}

std::int32_t RandomEx::Next() {
    const std::lock_guard lock(mutex_);
    return generator_.Next();
}

std::int32_t RandomEx::Next(std::int32_t n) {
    return n == 0 ? 0 : Remainder(Next(), n);
}

// A range wider than 31 bits wraps to a narrower one, here and below. Seeded sequences depend on that.
std::int32_t RandomEx::Next(std::int32_t start, std::int32_t end) {
    const auto [low, high] = std::minmax(start, end);
    // From -2000000000 to 2000000000 the difference wraps to -294967296, and the draw stays below
    // that magnitude.
    return low + Next(WrapSub(high, low));
}

std::int32_t RandomEx::Select(std::int32_t start, std::int32_t end) {
    const auto [low, high] = std::minmax(start, end);
    return low == high ? low : low + Next(WrapAdd(WrapSub(high, low), 1));
}

std::int32_t RandomEx::NextWithParity(std::int32_t start, std::int32_t end, int parity) {
    // Moves a value of the wrong parity up by one, in 64 bits because INT32_MAX rounds up to
    // 2147483648 when even numbers are wanted.
    const auto roundUp = [&](std::int64_t value) { return value + ((value ^ parity) & 1); };
    const std::int64_t low = roundUp(std::min(start, end));
    const std::int64_t high = roundUp(std::max(start, end));
    // From 3 to 4 both ends round to the even number 4, which leaves nothing below the higher end.
    if (high <= low) Raise(ErrorKind::InvalidArgument, "Can't generate {} number.", parity ? "odd" : "even");
    // The widest difference that wraps is 4294967294, which becomes -2, so half the width is never
    // zero. A negative divisor is fine, since the remainder takes the sign of the draw.
    const std::int64_t width = high > INT32_MAX ? high - low : static_cast<std::int32_t>(high - low);
    // Even numbers from 3 to 8 have the bounds 4 and 8 and a width of 4, so the draw modulo 2
    // gives 4 or 6.
    return static_cast<std::int32_t>(low + 2 * (Next() % (width / 2)));
}

std::int32_t RandomEx::NextEven(std::int32_t start, std::int32_t end) {
    return NextWithParity(start, end, 0);
}

std::int32_t RandomEx::NextOdd(std::int32_t start, std::int32_t end) {
    return NextWithParity(start, end, 1);
}

std::int32_t RandomEx::Select(std::span<const std::int32_t> weights, std::int32_t totalWeight) {
    return Pick(*this, weights, totalWeight);
}

std::int32_t RandomEx::Select(std::span<const double> weights, std::int32_t totalWeight) {
    return Pick(*this, weights, totalWeight);
}

std::int32_t RandomEx::Select(std::span<const DbasePtr> records, std::string_view key, std::int32_t totalWeight) {
    std::vector<std::int32_t> weights;
    // One weight per record in the same order, so the picked index is also the record's.
    for (const DbasePtr& record : records) weights.push_back(QueryInt(Require(record, "record"), key));
    return Select(weights, totalWeight);
}

std::int32_t RandomEx::NextIndexFrom(std::span<const std::int32_t> weights, std::int32_t sum) {
    // For a sum of 0, Next returns 0, and the first positive weight is the first to lift the
    // running sum above it.
    return IndexReaching(weights, Next(sum == -1 ? SumOfWholeParts(weights) : sum));
}

std::int32_t RandomEx::QueryInt(const Dbase& dbase, std::string_view idx) {
    return dbase.Query(idx).AsOr<std::int32_t>();
}

std::int32_t RandomEx::WeightOf(const Value& weight) {
    if (weight.Is<char16_t>()) return weight.As<char16_t>();
    const bool counts = weight.Is<std::int32_t>() || weight.Is<std::int16_t>() || weight.Is<std::uint8_t>();
    return counts ? static_cast<std::int32_t>(weight.ToInt64()) : 0;
}

std::vector<std::int32_t> RandomEx::SelectNFromM(std::int32_t m, std::int32_t n) {
    // Held for the whole selection, so another thread's draws cannot fall between its steps.
    const std::lock_guard lock(mutex_);
    return generator_.SelectNFromM(m, n);
}

}  // namespace pyrrin
