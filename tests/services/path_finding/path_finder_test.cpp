/*
 * Fixes which path the grid search picks, when it gives up, and in what order it opens cells.
 * Small grids with known answers come first; later a plain reference search runs beside the real
 * one on random grids, and the debug handler supplies the trace to compare. The queue that both
 * searches rest on is tested by itself at the end.
 */
#include "services/path_finding/path_finder.h"

#include <random>

#include "services/collections/priority_queue_b.h"
#include "support/errors.h"

namespace pyrrin {
namespace {

using Steps = PathFinder::Steps;

JaggedGrid Square(int size, std::initializer_list<AStarPoint> walls = {}) {
    // Cells cost 1 to enter, and a wall is a cell of value 0.
    JaggedGrid grid(size, std::vector<int>(size, 1));
    for (const AStarPoint wall : walls) grid[wall.X][wall.Y] = 0;
    return grid;
}

std::optional<Steps> EightWay(AStarPoint to, const JaggedGrid& grid) {
    return PathFinder::FindPaths2(0, 0, to.X, to.Y, PathFinder::Convert2TwoDimArray(grid));
}

TEST(PathFinder, ChoosesFixedPathsAmongEqualOnes) {
    // Steps is a flat run of x, y pairs that leaves out the start and includes the end.
    EXPECT_EQ(PathFinder::FindPaths(0, 0, 2, 2, Square(3)), (Steps{1, 0, 1, 1, 2, 1, 2, 2}));
    EXPECT_EQ(PathFinder::FindPaths(2, 2, 0, 0, Square(3)), (Steps{2, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(PathFinder::FindPaths(0, 0, 2, 2, Square(3, {{1, 1}})), (Steps{1, 0, 2, 0, 2, 1, 2, 2}));
    // The only way out of the corner is (0, 1), yet it is missing from the result: (1, 2) is in
    // sight of the start, so straightening drops the cell between.
    EXPECT_EQ(EightWay({2, 0}, Square(3, {{1, 0}, {1, 1}})), (Steps{1, 2, 2, 1, 2, 0}));
    EXPECT_EQ(EightWay({3, 3}, Square(4)), (Steps{3, 3}));
    EXPECT_EQ(EightWay({3, 3}, Square(4, {{1, 1}, {1, 2}})), (Steps{2, 1, 3, 3}));
    // Standing on the goal gives an empty path, which differs from having no path at all.
    EXPECT_EQ(EightWay({0, 0}, Square(2)), Steps{});
}

TEST(PathFinder, GivesNoPathWhenWalledInOutsideOrBeyondTheLimit) {
    // The two walls close the corner for a four-way walk, although (1, 1) touches it diagonally.
    EXPECT_FALSE(PathFinder::FindPaths(0, 0, 2, 2, Square(3, {{1, 2}, {2, 1}})));
    EXPECT_FALSE(PathFinder::FindPaths(-1, 0, 2, 2, Square(3)));
    EXPECT_FALSE(EightWay({INT32_MAX, INT32_MIN}, Square(3)));
    // A square of 44 holds 1,936 cells and one of 45 holds 2,025, on either side of the 2,000
    // closed cells that end the search.
    EXPECT_TRUE(PathFinder::FindPaths(0, 0, 43, 43, Square(44)));
    EXPECT_FALSE(PathFinder::FindPaths(0, 0, 44, 44, Square(45)));
    EXPECT_RAISES(PathFinder::FindPaths(0, 0, 1, 0, {{1, 1}, {1}}), ErrorKind::IndexOutOfRange);
    EXPECT_RAISES(PathFinder(nullptr), ErrorKind::General, "Grid cannot be null");
}

TEST(PathFinder, ADebugHandlerCanStopTheSearch) {
    PathFinder finder(std::make_shared<IntGrid>(9, 9, 1));
    finder.DebugProgress = true;
    // The handler needs a name because the same object is passed again to remove it. Its call to
    // stop comes from inside the running search, which must then end without a path.
    const PathFinderDebugHandler stop = [&](int, int, int, int, PathFinderNodeType type, int, int) {
        EXPECT_FALSE(finder.Stopped());
        if (type == PathFinderNodeType::Close) finder.FindPathStop();
    };
    finder.AddPathFinderDebug(stop);
    EXPECT_FALSE(finder.FindPath({0, 0}, {8, 8}));
    EXPECT_TRUE(finder.Stopped());
    finder.RemovePathFinderDebug(stop);
    // A new search must clear the stopped state. FindPath counts the start, so the diagonal has
    // nine nodes.
    EXPECT_EQ(finder.FindPath({0, 0}, {8, 8}).value().size(), 9u);
}

TEST(PathFinder, StraighteningEndsEvenWhenNoNodeIsInSight) {
    const IntGridPtr grid = PathFinder::Convert2TwoDimArray(Square(3, {{1, 0}}));
    // The wall at (1, 0) hides the second node from the first. Straightening must still step on to
    // it, or it would never advance.
    EXPECT_EQ(PathFinder::StraightPath({{.X = 0}, {.X = 2}}, *grid).size(), 2u);
}

using Opened = std::vector<std::array<int, 3>>;

// The search in its plainest form, scanning both lists for every step. Gives the cells it opened, with their costs.
Opened SearchByScanning(const IntGrid& grid, AStarPoint end, int estimate) {
    Opened opened;
    PriorityQueueB<PathFinderNode, PathFinder::ComparePFNode> open;
    NodePath closed;
    // A cell may be listed more than once, and just the first entry found decides. For the queue
    // this is storage order, not cost order, so a change in how it arranges items can change which
    // cells are opened.
    const auto firstIsAsCheap = [](const auto& nodes, int count, const PathFinderNode& node) {
        for (int i = 0; i < count; ++i) {
            if (nodes[i].X == node.X && nodes[i].Y == node.Y) return nodes[i].G <= node.G;
        }
        return false;
    };
    for (open.Push({.F = estimate}); open.Count() > 0 && closed.size() <= 2000;) {
        const PathFinderNode at = open.Pop();
        if (at.X == end.X && at.Y == end.Y) break;
        for (const auto& [dx, dy] : {AStarPoint{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}) {
            PathFinderNode next{.X = at.X + dx, .Y = at.Y + dy};
            if (!grid.Contains(next.X, next.Y) || grid.Get(next.X, next.Y) == 0) continue;
            // The cast drops fractions: a diagonal into a cell of cost 5 adds 7 (7.05), and into
            // one of cost 1 adds 1, the same as a straight step.
            next.G = static_cast<int>(at.G + grid.Get(next.X, next.Y) * (dx * dy == 0 ? 1 : 1.41));
            next.F = next.G + estimate * (std::abs(next.X - end.X) + std::abs(next.Y - end.Y));
            if (firstIsAsCheap(open, open.Count(), next) || firstIsAsCheap(closed, std::ssize(closed), next)) continue;
            open.Push(next);
            opened.push_back({next.X, next.Y, next.G});
        }
        closed.push_back(at);
    }
    return opened;
}

TEST(PathFinder, OpensExactlyWhatAScanningSearchOpens) {
    std::mt19937 random(5);
    for (int round = 0; round < 60; ++round) {
        PathFinder finder(std::make_shared<IntGrid>(12, 12));
        // Values run from 0 to 11, so about one cell in twelve is a wall; the fixed seed repeats
        // the same grids on each run.
        for (int i = 0; i < 144; ++i) finder.GetGrid()->Set(i / 12, i % 12, static_cast<int>(random() % 12));
        finder.HeavyDiagonals = finder.DebugProgress = true;
        // An estimate of 0 removes the pull towards the goal, leaving cost alone to order the
        // search.
        finder.HeuristicEstimate = round % 6;
        Opened opened;
        finder.AddPathFinderDebug([&](int, int, int x, int y, PathFinderNodeType type, int, int cost) {
            if (type == PathFinderNodeType::Open) opened.push_back({x, y, cost});
        });
        finder.FindPath({0, 0}, {11, 9});
        // The lists must agree in order as well as content, so a different choice between equal
        // cells also fails.
        ASSERT_EQ(opened, SearchByScanning(*finder.GetGrid(), {11, 9}, finder.HeuristicEstimate)) << round;
    }
}

TEST(PriorityQueueB, StaysOrderedAfterARemovalOrReplacement) {
    PriorityQueueB<int> queue;
    for (const int item : {1, 50, 2, 51, 52, 3, 4}) queue.Push(item);
    // In a binary heap filled in this order 51 lies below 50, and the last item, 4, takes its
    // place. It has to move up past 50, whereas the 60 put at the top next has to move down.
    queue.RemoveLocation(51);
    queue.Set(0, 60);
    std::vector<int> popped;
    while (queue.Count() > 0) popped.push_back(queue.Pop());
    EXPECT_EQ(popped, (std::vector{2, 3, 4, 50, 52, 60}));
    EXPECT_EQ(queue.Peek(), 0);
    EXPECT_RAISES(queue.Pop(), ErrorKind::IndexOutOfRange);
}

}  // namespace
}  // namespace pyrrin
