// A rectangle of pixels of any kind, top row first.
#pragma once

#include <vector>

namespace quorvane {

template <typename Value>
struct Raster {
  Raster() = default;
  Raster(int width, int height) : Width(width), Height(height), Pixels(width * height) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  Value& At(int x, int y) { return Pixels[y * Width + x]; }
  const Value& At(int x, int y) const { return Pixels[y * Width + x]; }

  int Width = 0;
  int Height = 0;
  std::vector<Value> Pixels;
};

}  // namespace quorvane
