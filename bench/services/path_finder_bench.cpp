#include "bench/support/ratio.h"
#include "services/path_finding/path_finder.h"

namespace pyrrin::bench {
namespace {

// One iteration expands 2,000 nodes, in searches that give up after NODES.
template <int NODES>
void Expand(benchmark::State& state) {
    PathFinder finder(std::make_shared<IntGrid>(200, 200, 1));
    finder.HeuristicEstimate = 0;
    finder.SearchLimit = NODES - 1;
    for ([[maybe_unused]] auto _ : state) {
        for (int i = 0; i < 2000 / NODES; ++i) benchmark::DoNotOptimize(finder.FindPath({100, 100}, {0, 0}));
    }
}

const Ratio flat("path finder per node, 2,000 nodes / 100 nodes", Expand<2000>, Expand<100>, AtMost(1.5));

}  // namespace
}  // namespace pyrrin::bench
