#include "terrain/block_brush.h"

#include "terrain/random.h"
#include "terrain/terrain_tables.h"

namespace quorvane {
namespace {

constexpr TerrainCode NoTerrain = 0;
constexpr TerrainCode Creep = 1;
constexpr int CreepTileCount = 13;

// Column by column, so that a tile's left neighbour is always ready.
template <typename TileFor>
void Fill(TileGrid& tiles, const TileRect& rect, TileFor tileFor) {
  const TileRect area = rect.ClippedTo(tiles);
  for (int col = area.Col; col < area.Col + area.Width; ++col) {
    for (int row = area.Row; row < area.Row + area.Height; ++row) {
      tiles.At(col, row) = tileFor(col, row);
    }
  }
}

// Terrain comes in pairs of tiles: one of its group in an even column, and to the right of it the
// one with the same index in the next group.
void FillWithPairs(TileGrid& tiles, const TileRect& rect, int group, BlockCounts counts,
                   int clutter) {
  Fill(tiles, rect, [&](int col, int row) {
    const bool variant = RandomChance(clutter) && counts.Variants > 0;
    const int half = col % 2;
    if (half == 1 && tiles.At(col - 1, row) / TilesPerGroup == group) {
      return tiles.At(col - 1, row) + TilesPerGroup;
    }
    return (group + half) * TilesPerGroup + RandomIndex(counts, variant);
  });
}

}  // namespace

void FillWithTile(TileGrid& tiles, const TileRect& rect, TileId tile) {
  Fill(tiles, rect, [tile](int, int) { return tile; });
}

void FillWithTerrain(TileGrid& tiles, const TileRect& rect, TilesetId tileset, TerrainCode terrain,
                     int clutter) {
  if (terrain == NoTerrain) {
    FillWithTile(tiles, rect, 0);
  } else if (terrain == Creep) {
    Fill(tiles, rect, [](int, int) { return Creep * TilesPerGroup + RandomBelow(CreepTileCount); });
  } else if (terrain > Creep && IsomTerrainOf(terrain) < IsomTerrainCount) {
    FillWithPairs(tiles, rect, terrain, BlockCountTable[tileset][IsomTerrainOf(terrain)], clutter);
  }
}

}  // namespace quorvane
