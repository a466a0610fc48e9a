// One value for every tile of a map.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "quorvane/records.h"

namespace quorvane {

// Cells run row by row from the top, as they do in the file.
template <typename Cell>
class Grid {
 public:
  Grid() = default;
  Grid(int width, int height, Cell fill = {})
      : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int col, int row) const {
    return col >= 0 && col < width_ && row >= 0 && row < height_;
  }

  Cell& At(int col, int row) { return cells_[row * width_ + col]; }
  Cell At(int col, int row) const { return cells_[row * width_ + col]; }
  std::span<Cell> Cells() { return cells_; }
  std::span<const Cell> Cells() const { return cells_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Cell> cells_;
};

using TileGrid = Grid<TileId>;

}  // namespace quorvane
