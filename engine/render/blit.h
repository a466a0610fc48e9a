// Putting 8-bit pixels on a surface, clipped to it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "game/palette.h"
#include "platform/device_context.h"

namespace quorvane {

// Wide enough for sums of the 32-bit positions that callers pass.
using Coordinate = std::int64_t;

struct Point {
  Coordinate X = 0;
  Coordinate Y = 0;
};

// The map pixel at the top left corner of a view, and the view's size.
struct View {
  Point Scroll;
  Coordinate Width = 0;
  Coordinate Height = 0;
};

// Which steps of a stretch, from First up to but not including End, lie between 0 and a limit.
struct Visible {
  Visible(Coordinate start, Coordinate length, int limit)
      : First(std::max<Coordinate>(-start, 0)), End(std::min(length, limit - start)) {}

  bool IsEmpty() const { return First >= End; }

  Coordinate First;
  Coordinate End;
};

inline void ExpandRow(const std::uint8_t* from, Coordinate count, const Palette& palette,
                      Pixel* to) {
#pragma GCC unroll 8
  for (Coordinate i = 0; i < count; ++i) to[i] = palette[from[i]];
}

// The square's rows run from the top.
inline void BlitSquare(const Surface& surface, Point at, const std::uint8_t* square, int side,
                       const Palette& palette) {
  const Visible columns(at.X, side, surface.Width);
  const Visible rows(at.Y, side, surface.Height);
  if (columns.IsEmpty()) return;
  for (Coordinate y = rows.First; y < rows.End; ++y) {
    ExpandRow(square + y * side + columns.First, columns.End - columns.First, palette,
              surface.Row(at.Y + y) + (at.X + columns.First));
  }
}

// Far enough outside any surface to look the same, and near enough for a box's size to fit an int.
inline Box MakeBox(Coordinate left, Coordinate top, Coordinate right, Coordinate bottom) {
  const auto bound = [](Coordinate value) {
    constexpr Coordinate Far = (1 << 30) - 1;
    return static_cast<int>(std::clamp(value, -Far, Far));
  };
  return {bound(left), bound(top), bound(right), bound(bottom)};
}

}  // namespace quorvane
