/*
 * Compares the fixed-point Float with the same arithmetic on bare 64-bit integers, both run by
 * Over on the same operands.
 */
#include <array>

#include "bench/support/ratio.h"
#include "fixed/float.h"

namespace pyrrin::bench {
namespace {

/// Applies `operation` to neighbouring operands, which are small enough for the bare product not to overflow.
template <class Operation>
Body Over(Operation operation) {
    return [operation](benchmark::State& state) {
        std::array<std::int64_t, 1025> operands{};
        // Runs from -4,000,000 to 4,109,056, so a product stays below about 1.7e13. The 1,025
        // operands form 1,024 neighbouring pairs.
        for (std::size_t i = 0; i < operands.size(); ++i) operands[i] = static_cast<std::int64_t>(i) * 7919 - 4000000;
        // Hides the values from the compiler, which could otherwise compute results in advance.
        benchmark::DoNotOptimize(operands);
        for ([[maybe_unused]] auto iteration : state) {
            for (std::size_t i = 1; i < operands.size(); ++i) {
                benchmark::DoNotOptimize(operation(operands[i - 1], operands[i]));
            }
        }
    };
}

const Ratio add("Float add / bare integers",
                Over([](std::int64_t a, std::int64_t b) { return (Float::New(a) + Float::New(b)).internal_value; }),
                Over([](std::int64_t a, std::int64_t b) { return a + b; }), AtMost(1.2));

const Ratio multiply("Float multiply / bare integers", Over([](std::int64_t a, std::int64_t b) {
                         // The shift drops the extra fraction bits of the product, so the baseline
                         // includes rescaling.
                         return (Float::New(a) * Float::New(b)).internal_value;
                     }),
                     Over([](std::int64_t a, std::int64_t b) { return a * b >> Float::FRACTION_BITS; }), AtMost(1.2));

}  // namespace
}  // namespace pyrrin::bench
