/*
 * Keeps the cells in one flat array in which those of equal x lie together, ordered by y; reads
 * and writes both find their cell through IndexOf.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/error.h"

namespace pyrrin {

/// One array per x, indexed by y.
using JaggedGrid = std::vector<std::vector<std::int32_t>>;

/// A rectangular array of integers, indexed by x and then y. Indices are checked.
class IntGrid {
public:
    static constexpr std::int64_t MAX_CELLS = 1 << 26;

    IntGrid(int width, int height, std::int32_t fill = 0) : width_(width), height_(height) {
        // Adding one to each side bounds a grid with an empty side too: 0 by 100,000,000 is
        // refused. The 64-bit ones keep the product from overflowing.
        if (width < 0 || height < 0 || (width + std::int64_t{1}) * (height + std::int64_t{1}) > MAX_CELLS) {
            Raise(ErrorKind::InvalidArgument, "cannot make a grid of {} by {} cells", width, height);
        }
        cells_.assign(static_cast<std::size_t>(width) * height, fill);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    std::int32_t Get(int x, int y) const { return cells_[IndexOf(x, y)]; }
    void Set(int x, int y, std::int32_t value) { cells_[IndexOf(x, y)] = value; }

    // With a height of 10, (2, 3) is cell 23. Each index is checked alone, as (2, 10) would
    // otherwise land on (3, 0).
    std::size_t IndexOf(int x, int y) const { return CheckIndex(x, width_) * height_ + CheckIndex(y, height_); }

private:
    int width_;
    int height_;
    std::vector<std::int32_t> cells_;
};

using IntGridPtr = std::shared_ptr<IntGrid>;

}  // namespace pyrrin
