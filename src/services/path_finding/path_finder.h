#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/locked_event.h"
#include "services/collections/int_grid.h"

namespace pyrrin {

struct AStarPoint {
    int X = 0;
    int Y = 0;
};

struct PathFinderNode {
    int F = 0;  ///< G + H.
    int G = 0;  ///< The cost from the start.
    int H = 0;  ///< The estimated cost to the end.
    int X = 0;
    int Y = 0;
    int PX = 0;  ///< The cell it was reached from; the start is its own.
    int PY = 0;
};

enum class HeuristicFormula { Manhattan = 1, MaxDXDY, DiagonalShortCut, Euclidean, EuclideanNoSQR, Custom1 };

enum class PathFinderNodeType { Start = 1, End = 2, Open = 4, Close = 8, Current = 16, Path = 32 };

/// fromX, fromY, x, y, type, totalCost, cost.
using PathFinderDebugEvent = LockedEvent<int, int, int, int, PathFinderNodeType, int, int>;
using PathFinderDebugHandler = PathFinderDebugEvent::Handler;

using NodePath = std::vector<PathFinderNode>;

/// A search with its settings. Only FindPathStop, Stopped and the two handler operations are for other threads.
class IPathFinder {
public:
    virtual ~IPathFinder() = default;

    virtual void AddPathFinderDebug(const PathFinderDebugHandler& handler) = 0;
    virtual void RemovePathFinderDebug(const PathFinderDebugHandler& handler) = 0;

    /// The nodes from `start` to `end`. Nothing when there is no way, either lies outside the grid, the search was
    /// stopped, or it closed more than SearchLimit nodes.
    virtual std::optional<NodePath> FindPath(AStarPoint start, AStarPoint end) = 0;
    virtual void FindPathStop() = 0;
    virtual bool Stopped() const = 0;
    virtual IntGridPtr GetGrid() const = 0;

    double CompletedTime = 0;  ///< The caller's to keep; a search does not set it.
    bool DebugFoundPath = false;
    bool DebugProgress = false;
    bool Diagonals = true;  ///< Diagonal steps may cut corners.
    HeuristicFormula Formula = HeuristicFormula::Manhattan;
    bool HeavyDiagonals = false;
    int HeuristicEstimate = 2;
    bool PunishChangeDirection = false;
    int SearchLimit = 2000;
    bool TieBreaker = false;
};

/// A* over a grid whose cells hold the cost of stepping into them; 0 is a wall. Clients must agree, so the
/// choice among equally cheap ones is fixed.
class PathFinder : public IPathFinder {
public:
    /// x1, y1, x2, y2, ... of a path without its first cell.
    using Steps = std::vector<std::int32_t>;

    struct ComparePFNode {
        int operator()(const PathFinderNode& a, const PathFinderNode& b) const { return (a.F > b.F) - (a.F < b.F); }
    };

    explicit PathFinder(IntGridPtr grid);

    void AddPathFinderDebug(const PathFinderDebugHandler& handler) override { debug_.Add(handler); }
    void RemovePathFinderDebug(const PathFinderDebugHandler& handler) override { debug_.Remove(handler); }
    std::optional<NodePath> FindPath(AStarPoint start, AStarPoint end) override;
    void FindPathStop() override { stop_ = true; }
    bool Stopped() const override { return stopped_; }
    IntGridPtr GetGrid() const override { return grid_; }

    /// Copies into one shared grid, which the next conversion of the same size overwrites. Rows longer than the first
    /// are cut; a shorter one raises. Main thread only, like FindPaths.
    static IntGridPtr Convert2TwoDimArray(const JaggedGrid& jagged);

    /// The cheapest four-way path. Two cells are joined by the same cells in either direction.
    static std::optional<Steps> FindPaths(int fromx, int fromy, int tox, int toy, const JaggedGrid& jagged);
    /// An eight-way path, reduced to its corners by StraightPath.
    static std::optional<Steps> FindPaths2(int fromx, int fromy, int tox, int toy, const IntGridPtr& grid);

    /// Leaves out the nodes that a straight line over free cells can skip.
    static NodePath StraightPath(const NodePath& path, const IntGrid& grid);
    /// 1 for the same cell, 0 when the line is free, -1 when it is blocked. The end cell itself is not tested.
    static int IsStraighted(const IntGrid& grid, const PathFinderNode& start, const PathFinderNode& end);
    static bool IsObstacle(const IntGrid& grid, int x, int y) { return grid.Get(x, y) != 1; }
    /// Whether a search between the two runs from `a`.
    static bool LookForStartPoint(AStarPoint a, AStarPoint b) { return a.X < b.X || (a.X == b.X && b.Y >= a.Y); }

private:
    class Search;

    const IntGridPtr grid_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> stopped_ = true;
    PathFinderDebugEvent debug_;
};

}  // namespace pyrrin
