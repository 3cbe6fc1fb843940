/*
 * Searches an integer grid with A* and turns the result into flat lists of steps. Search owns the
 * state of one run: the open heap, the closed nodes and a Visits record per cell, through which
 * the heap and the cost test find a cell's entries directly. FindPaths and FindPaths2 configure a
 * PathFinder, let FindSymmetricPath choose the end to start from, and drop the first cell;
 * FindPaths2 also reduces the path to corners. The order of directions, heap moves and rounding to
 * int can decide between equally cheap paths, so changing any of them can change results.
 */
#include "services/path_finding/path_finder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <unordered_map>

#include "base/numeric.h"
#include "base/scope_exit.h"
#include "base/singleton.h"
#include "services/collections/priority_queue_b.h"

namespace pyrrin {
namespace {

// The four straight steps come first, because a search without diagonals takes just the first
// four. The order is also the order in which neighbours enter the heap.
constexpr std::array<AStarPoint, 8> DIRECTIONS{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
constexpr double DIAGONAL_WEIGHT = 1.41;
constexpr int TURN_PENALTY = 20;

struct SharedGrid : Singleton<SharedGrid> {
    IntGridPtr grid;
};

// What a search knows of one cell. A cell can be open, and closed, several times over.
struct Visits {
    // Indexes into the heap's storage, one for each open entry of this cell. OpenList keeps them
    // current.
    std::vector<int> openPositions;
    std::optional<int> firstClosedCost;
};

// Carries a pointer to the cell's record, so that a heap move needs no map lookup.
struct OpenEntry {
    PathFinderNode node;
    Visits* visits = nullptr;
};

struct CompareOpenEntries {
    int operator()(const OpenEntry& a, const OpenEntry& b) const { return PathFinder::ComparePFNode()(a.node, b.node); }
};

// The heap of open nodes, which keeps each cell told where its entries are so that nothing has to be scanned.
class OpenList final : private PriorityQueueB<OpenEntry, CompareOpenEntries> {
public:
    using PriorityQueueB::Count;

    void Add(const PathFinderNode& node, Visits& visits) {
        // Count() is the index the new entry gets at the end of the storage. It is recorded before
        // Push because SwitchElements looks up the recorded position of whatever it moves.
        visits.openPositions.push_back(Count());
        Push({node, &visits});
    }

    OpenEntry TakeCheapest() {
        // If the heap held 5 entries, Count() is 4 after the Pop, and 4 is the position to erase
        // from the cell's record.
        const OpenEntry entry = Pop();
        // It left the heap from the end.
        std::erase(entry.visits->openPositions, Count());
        return entry;
    }

    /// Only a cell's first entry in the heap's storage, and the first that was closed, are asked.
    bool IsReachedAsCheaply(const Visits& visits, int cost) const {
        // The smallest position is the entry nearest the front of the storage, which need not be
        // the cell's cheapest. An equal cost counts as reached, so the earlier of two equal routes
        // stays.
        const auto first = std::min_element(visits.openPositions.begin(), visits.openPositions.end());
        return (first != visits.openPositions.end() && (*this)[*first].node.G <= cost) ||
               (visits.firstClosedCost && *visits.firstClosedCost <= cost);
    }

private:
    // The records are swapped before the entries, since RecordedPosition finds a record through
    // the entry now at that index. If both entries belong to one cell, the two numbers just trade
    // places in its list.
    void SwitchElements(int i, int j) override {
        std::swap(RecordedPosition(i), RecordedPosition(j));
        PriorityQueueB::SwitchElements(i, j);
    }

    int& RecordedPosition(int i) {
        std::vector<int>& positions = (*this)[i].visits->openPositions;
        // The search relies on each heap entry having its index in its cell's record; there is no
        // fallback for a missing one.
        return *std::find(positions.begin(), positions.end(), i);
    }
};

// Expects dx and dy as absolute distances. With weight 2, dx 3 and dy 4, MaxDXDY gives 8,
// Euclidean 10, EuclideanNoSQR 50, Custom1 22 and the default 14, which also serves
// DiagonalShortCut. The squares are summed as doubles so that they cannot overflow an int.
int Heuristic(HeuristicFormula formula, int weight, int dx, int dy) {
    const double squares = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    switch (formula) {
    case HeuristicFormula::MaxDXDY: return WrapMul(weight, std::max(dx, dy));
    case HeuristicFormula::Euclidean: return SaturatingCast<int>(std::sqrt(squares) * weight);
    case HeuristicFormula::EuclideanNoSQR: return SaturatingCast<int>(squares * weight);
    case HeuristicFormula::Custom1: return WrapMul(weight, dx + dy + std::abs(dx - dy) + std::min(dx, dy));
    default: return WrapMul(weight, dx + dy);
    }
}

// From (5, 1) to (2, 3) the search runs from (2, 3) and its path is reversed. The nodes' costs and
// parent cells then still describe the searched direction, so callers should use only X and Y.
std::optional<NodePath> FindSymmetricPath(PathFinder& finder, AStarPoint from, AStarPoint to) {
    if (PathFinder::LookForStartPoint(from, to)) return finder.FindPath(from, to);
    std::optional<NodePath> path = finder.FindPath(to, from);
    if (path) std::reverse(path->begin(), path->end());
    return path;
}

// Needs at least one node, which a found path has. When both ends are the same cell, the result is
// an empty list rather than null.
PathFinder::Steps StepsAfterFirst(const NodePath& path) {
    PathFinder::Steps steps;
    for (const PathFinderNode& node : std::span(path).subspan(1)) steps.insert(steps.end(), {node.X, node.Y});
    return steps;
}

}  // namespace

class PathFinder::Search {
public:
    Search(PathFinder& finder, AStarPoint start, AStarPoint end)
        : finder_(finder), grid_(*finder.grid_), start_(start), end_(end) {}

    std::optional<NodePath> Run() {
        ReportProgress({}, start_, PathFinderNodeType::Start);
        ReportProgress({}, end_, PathFinderNodeType::End);
        if (!grid_.Contains(start_.X, start_.Y) || !grid_.Contains(end_.X, end_.Y)) return std::nullopt;

        const int estimate = finder_.HeuristicEstimate;
        // The start's F does not matter, as it is alone in the heap when taken. Naming itself as
        // its parent marks it as the beginning of the path.
        open_.Add({estimate, 0, estimate, start_.X, start_.Y, start_.X, start_.Y}, VisitsOf(start_));
        // The stop flag is read once per node, so FindPathStop takes effect before the next one is
        // taken.
        while (open_.Count() > 0 && !finder_.stop_) {
            const auto [node, visits] = open_.TakeCheapest();
            ReportProgress({}, {node.X, node.Y}, PathFinderNodeType::Current);
            if (node.X == end_.X && node.Y == end_.Y) return TraceBack(node);
            // The end is tested first, so reaching it counts even past the limit. With a limit of
            // 2000, the search gives up once 2001 nodes are closed.
            if (std::ssize(closed_) > finder_.SearchLimit) break;

            for (const AStarPoint step : std::span(DIRECTIONS).first(finder_.Diagonals ? 8 : 4)) TryStep(node, step);
            closed_.push_back(node);
            // Later entries of the same cell also join closed_, but they leave this cost as the
            // first one set it.
            if (!visits->firstClosedCost) visits->firstClosedCost = node.G;
            ReportProgress({}, {node.X, node.Y}, PathFinderNodeType::Close, node.F, node.G);
        }
        return std::nullopt;
    }

private:
    // Creates an empty record on first use. References into an unordered_map stay valid while it
    // grows, which the pointers in OpenEntry depend on.
    Visits& VisitsOf(AStarPoint cell) { return visits_[grid_.IndexOf(cell.X, cell.Y)]; }

    void TryStep(const PathFinderNode& from, AStarPoint step) {
        const AStarPoint to{from.X + step.X, from.Y + step.Y};
        if (!grid_.Contains(to.X, to.Y)) return;

        const int price = grid_.Get(to.X, to.Y);
        const bool heavy = finder_.HeavyDiagonals && step.X != 0 && step.Y != 0;
        int cost = heavy ? SaturatingCast<int>(from.G + price * DIAGONAL_WEIGHT) : WrapAdd(from.G, price);
        // A wall has price 0 and so adds nothing to the cost. This must come before the turn
        // penalty, which would otherwise make a wall look like a cell that can be entered.
        if (cost == from.G) return;
        // An unchanged X means the node was reached vertically, so any sideways part is a turn;
        // otherwise any vertical part is. Two diagonal steps in a row therefore count as a turn,
        // and the start, being its own parent, counts as reached vertically.
        const bool turns = from.X == from.PX ? step.X != 0 : step.Y != 0;
        if (finder_.PunishChangeDirection && turns) cost = WrapAdd(cost, TURN_PENALTY);

        Visits& visits = VisitsOf(to);
        if (open_.IsReachedAsCheaply(visits, cost)) return;

        int rest =
            Heuristic(finder_.Formula, finder_.HeuristicEstimate, std::abs(to.X - end_.X), std::abs(to.Y - end_.Y));
        // The stray is measured at the cell stepped from and goes only into the estimate, so G
        // stays the plain cost.
        if (finder_.TieBreaker) rest = WrapAdd(rest, StrayFromStraightLine(from));
        const int total = WrapAdd(cost, rest);
        ReportProgress({from.X, from.Y}, to, PathFinderNodeType::Open, total, cost);
        open_.Add({total, cost, rest, to.X, to.Y, from.X, from.Y}, visits);
    }

    int StrayFromStraightLine(const PathFinderNode& node) const {
        // The cross product grows with the distance from the line between start and end. For a
        // line from (0, 0) to (100, 0) and a node at (10, 25) it is 2500, which adds 2; anything
        // below 1000 adds nothing.
        const int cross = (node.X - end_.X) * (start_.Y - end_.Y) + (node.Y - end_.Y) * (end_.X - start_.X);
        return static_cast<int>(std::abs(cross) * 0.001);
    }

    NodePath TraceBack(const PathFinderNode& last) {
        NodePath path;
        const auto keep = [&](const PathFinderNode& node) {
            const PathFinderNode& after = path.empty() ? node : path.back();
            if (finder_.DebugFoundPath) {
                Report({after.X, after.Y}, {node.X, node.Y}, PathFinderNodeType::Path, node.F, node.G);
            }
            path.push_back(node);
        };
        keep(last);
        // A node is closed before any node opened from it can be taken, so parents lie earlier in
        // closed_ and one backward pass finds the whole chain. Where a cell was closed several
        // times, the pass meets the latest entry first.
        for (auto node = closed_.rbegin(); node != closed_.rend(); ++node) {
            if (node->X == path.back().PX && node->Y == path.back().PY) keep(*node);
        }
        std::reverse(path.begin(), path.end());
        return path;
    }

    void ReportProgress(AStarPoint from, AStarPoint to, PathFinderNodeType type, int totalCost = -1, int cost = -1) {
        if (finder_.DebugProgress) Report(from, to, type, totalCost, cost);
    }

    void Report(AStarPoint from, AStarPoint to, PathFinderNodeType type, int totalCost, int cost) {
        finder_.debug_(from.X, from.Y, to.X, to.Y, type, totalCost, cost);
    }

    PathFinder& finder_;
    const IntGrid& grid_;
    const AStarPoint start_;
    const AStarPoint end_;
    std::unordered_map<std::size_t, Visits> visits_;
    OpenList open_;
    NodePath closed_;
};

PathFinder::PathFinder(IntGridPtr grid) : grid_(std::move(grid)) {
    if (!grid_) Raise(ErrorKind::General, "Grid cannot be null");
}

std::optional<NodePath> PathFinder::FindPath(AStarPoint start, AStarPoint end) {
    // Clearing the flag here means that a stop requested before the call has no effect on it.
    stop_ = false;
    stopped_ = false;
    const ScopeExit finish([this] { stopped_ = true; });
    return Search(*this, start, end).Run();
}

IntGridPtr PathFinder::Convert2TwoDimArray(const JaggedGrid& jagged) {
    const int width = static_cast<int>(jagged.size());
    const int height = static_cast<int>(jagged[CheckIndex(0, jagged.size())].size());
    // All columns are checked before the shared grid is touched, so a short one leaves its
    // contents as they were. The outer index is x and the inner one y.
    for (const auto& column : jagged) CheckRange(0, height, column.size());

    IntGridPtr& grid = SharedGrid::I().grid;
    // A change of size makes a new grid, and finders that still hold the old one keep it
    // unchanged.
    if (!grid || grid->Width() != width || grid->Height() != height) grid = std::make_shared<IntGrid>(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) grid->Set(x, y, jagged[x][y]);
    }
    return grid;
}

std::optional<PathFinder::Steps> PathFinder::FindPaths(int fromx, int fromy, int tox, int toy,
                                                       const JaggedGrid& jagged) {
    PathFinder finder(Convert2TwoDimArray(jagged));
    finder.Diagonals = false;
    // With weight 0 the estimate is 0 for every cell, so nodes are taken purely by cost. That is
    // what makes the path the cheapest.
    finder.HeuristicEstimate = 0;
    const std::optional<NodePath> path = FindSymmetricPath(finder, {fromx, fromy}, {tox, toy});
    return path ? std::optional(StepsAfterFirst(*path)) : std::nullopt;
}

std::optional<PathFinder::Steps> PathFinder::FindPaths2(int fromx, int fromy, int tox, int toy,
                                                        const IntGridPtr& grid) {
    PathFinder finder(grid);
    // The Manhattan estimate counts a diagonal step as 2, though it costs the same as a straight
    // one, so the path found need not be the cheapest.
    finder.HeuristicEstimate = 1;
    const std::optional<NodePath> path = FindSymmetricPath(finder, {fromx, fromy}, {tox, toy});
    return path ? std::optional(StepsAfterFirst(StraightPath(*path, *grid))) : std::nullopt;
}

NodePath PathFinder::StraightPath(const NodePath& path, const IntGrid& grid) {
    if (path.empty()) return {};
    NodePath corners{path.back()};
    // Works back from the end, each time jumping to the earliest node in sight. If node 4 of 0 to
    // 4 sees 2 but not 0 or 1, and 2 sees 0, the corners are 4, 2, 0 before the final reversal.
    // The node just before current is accepted untested, so each round moves on.
    for (std::size_t current = path.size() - 1; current > 0;) {
        const PathFinderNode from = corners.back();
        // The earliest node in sight, or failing that the one before.
        std::size_t next = IsObstacle(grid, from.X, from.Y) ? current - 1 : 0;
        while (next < current - 1 && IsStraighted(grid, from, path[next]) < 0) ++next;
        if (path[next].X != from.X || path[next].Y != from.Y) corners.push_back(path[next]);
        current = next;
    }
    std::reverse(corners.begin(), corners.end());
    return corners;
}

int PathFinder::IsStraighted(const IntGrid& grid, const PathFinderNode& start, const PathFinderNode& end) {
    const double dx = static_cast<double>(end.X) - start.X;
    const double dy = static_cast<double>(end.Y) - start.Y;
    // One sample per cell along the longer axis. From (0, 0) to (4, 2) there are 4, at x 0 to 3
    // with y 0, 0.5, 1 and 1.5 before conversion to whole cells, so the start is tested and the
    // end is not.
    const double samples = std::max(std::abs(dx), std::abs(dy));
    if (samples == 0) return 1;
    for (int i = 0; i < samples; ++i) {
        const int x = SaturatingCast<int>(start.X + dx / samples * i);
        const int y = SaturatingCast<int>(start.Y + dy / samples * i);
        if (IsObstacle(grid, x, y)) return -1;
    }
    return 0;
}

}  // namespace pyrrin
