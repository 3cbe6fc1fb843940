/*
 * Collects benchmark rows while static objects are constructed, then measures and prints them one
 * at a time from main. A Ratio or Figure constructor just stores a closure in Rows(), so no timing
 * happens before main starts. The closure of a Ratio alternates short runs of both bodies through
 * TimePerIteration and divides the best times.
 */
#include "bench/support/ratio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/singleton.h"

namespace pyrrin::bench {
namespace {

// On a busy machine the best of many short turns is steadier than the best of a few long ones: each turn is another
// chance to run while the neighbours are quiet.
constexpr int ROUNDS = 12;
// A minimum for one run: 12 rounds of two runs ask for at least 1.2 seconds per Ratio.
constexpr double SECONDS_PER_RUN = 0.05;

struct Row {
    std::string name;
    std::function<double()> measure;
    Target target;
    std::string_view unit;
};

// The vector is built on first use, so constructors in other source files can add rows whatever
// the order of static initialization.
std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

struct LastRun : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { run = runs.back(); }

    Run run;
};

double TimePerIteration(const Body& body, Timing timing) {
    // Capturing the body by reference relies on the benchmark being cleared before this function
    // returns. Clearing also keeps the next call from running it again.
    auto* registered = benchmark::RegisterBenchmark("run", [&](benchmark::State& state) { body(state); });
    registered->MinTime(SECONDS_PER_RUN);
    if (timing == Timing::Wall) registered->UseRealTime();

    LastRun reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::ClearRegisteredBenchmarks();
    // Comes before the error check, so that a failed run leaves no singletons behind either.
    ResetSingletons();
    if (reporter.run.error_occurred) Raise(ErrorKind::General, "{}", reporter.run.error_message);
    return timing == Timing::Wall ? reporter.run.GetAdjustedRealTime() : reporter.run.GetAdjustedCPUTime();
}

void Print(const Row& row, double result) {
    const auto [low, high] = row.target;
    const std::string target = std::isfinite(high)  ? fmt::format("≤ {}{}", high, row.unit)
                               : std::isfinite(low) ? fmt::format("≥ {}{}", low, row.unit)
                                                    : "";
    // Judges the unrounded result: 1.204 against a limit of 1.2 prints as 1.2 but is missed. A
    // target without finite bounds gets no verdict.
    const char* verdict = target.empty() ? "" : result >= low && result <= high ? "met" : "**missed**";
    fmt::print("| {} | {:g}{} | {} | {} |\n", row.name, std::round(result * 100) / 100, row.unit, target, verdict);
    std::fflush(stdout);
}

}  // namespace

Ratio::Ratio(std::string name, Body subject, Body peer, Target target, Timing timing) {
    auto measure = [subject = std::move(subject), peer = std::move(peer), timing] {
        double bestSubject = std::numeric_limits<double>::infinity();
        double bestPeer = bestSubject;
        for (int round = 0; round < ROUNDS; ++round) {
            // Each goes first in every other round, so that neither always finds the heap and caches as the other
            // left them.
            const bool subjectFirst = round % 2 == 0;
            // Even rounds give {true, false}, the subject first; odd rounds give {false, true}.
            for (const bool isSubject : {subjectFirst, !subjectFirst}) {
                double& best = isSubject ? bestSubject : bestPeer;
                best = std::min(best, TimePerIteration(isSubject ? subject : peer, timing));
            }
        }
        return bestSubject / bestPeer;
    };
    Rows().push_back({std::move(name), std::move(measure), target, "×"});
}

Figure::Figure(std::string name, std::function<double()> measure, Target target) {
    Rows().push_back({std::move(name), std::move(measure), target, ""});
}

}  // namespace pyrrin::bench

int main(int argc, char** argv) {
    // Initialize takes the library's own flags out of argv, so argv[1] is then the row filter.
    benchmark::Initialize(&argc, argv);
    for (const auto& row : pyrrin::bench::Rows()) {
        if (argc > 1 && row.name.find(argv[1]) == std::string::npos) continue;
        pyrrin::bench::Print(row, row.measure());
        // The closure of a Figure does not pass through TimePerIteration, so its singletons are
        // reset here.
        pyrrin::ResetSingletons();
    }
}
