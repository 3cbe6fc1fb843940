#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <limits>
#include <string>

// Each declaration at namespace scope is one row of the table that bench.sh prints:
//
//     const Ratio multiply("Float multiply / bare integers", FloatMultiply, BareMultiply, AtMost(1.2));
//     const Figure idle("allocations in an idle frame", CountIdleAllocations, AtMost(0));
//
// Singletons are reset after every run. A program's first argument keeps only the rows that contain it.

namespace pyrrin::bench {

/// The default is a row that is shown for comparison only.
struct Target {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
};

constexpr Target AtMost(double limit) {
    return {.high = limit};
}

constexpr Target AtLeast(double limit) {
    return {.low = limit};
}

using Body = std::function<void(benchmark::State&)>;

enum class Timing { ThreadCpu, Wall };

/// The time of one iteration of `subject` over that of `peer`. They take turns, and the best run of each counts.
struct Ratio {
    Ratio(std::string name, Body subject, Body peer, Target target = {}, Timing timing = Timing::ThreadCpu);
};

/// A number that is counted rather than timed.
struct Figure {
    Figure(std::string name, std::function<double()> measure, Target target = {});
};

}  // namespace pyrrin::bench
