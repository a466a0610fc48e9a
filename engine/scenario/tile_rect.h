// A rectangle of tiles.
#pragma once

#include <algorithm>
#include <cstdint>

#include "scenario/grid.h"

namespace quorvane {

struct TileRect {
  int Col = 0;
  int Row = 0;
  int Width = 0;
  int Height = 0;

  bool IsEmpty() const { return Width <= 0 || Height <= 0; }

  // The part that lies on a grid; all zeros when there is none.
  TileRect ClippedTo(const TileGrid& grid) const {
    const int left = std::max(Col, 0);
    const int top = std::max(Row, 0);
    const auto right = std::min<std::int64_t>(std::int64_t{Col} + Width, grid.Width());
    const auto bottom = std::min<std::int64_t>(std::int64_t{Row} + Height, grid.Height());
    if (left >= right || top >= bottom) return {};
    return {left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
  }
};

// Copies the cells of one grid into another, with its top left corner at any column and row.
template <typename Cell>
void PasteGrid(const Grid<Cell>& from, Grid<Cell>& to, std::int64_t col, std::int64_t row) {
  const auto right = std::min<std::int64_t>(col + from.Width(), to.Width());
  const auto bottom = std::min<std::int64_t>(row + from.Height(), to.Height());
  for (auto y = std::max<std::int64_t>(row, 0); y < bottom; ++y) {
    for (auto x = std::max<std::int64_t>(col, 0); x < right; ++x) {
      to.At(x, y) = from.At(x - col, y - row);
    }
  }
}

}  // namespace quorvane
