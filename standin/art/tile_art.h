// Every tile of a tileset, painted and placed in its group.
#pragma once

#include <array>
#include <vector>

#include "art/texture.h"

namespace quorvane {

inline constexpr int GroupSize = 16;

struct TileArt {
  // Cell n holds the tile images 2n + 1 and 2n + 2. Image 0 stands for no tile.
  std::vector<CellPicture> Cells;
  std::vector<std::array<int, GroupSize>> Groups;
};

// For one row of tilesets.txt.
TileArt PaintTiles(const Path& sources, const Row& tileset);

}  // namespace quorvane
