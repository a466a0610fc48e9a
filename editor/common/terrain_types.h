// The terrain types that the cells of the terrain palette stand for.
#pragma once

#include <QString>

#include "quorvane/records.h"

namespace quorvane {

inline constexpr int TerrainCellCount = 16;
inline constexpr TerrainCode NoTerrain = -1;

// NoTerrain for an empty cell.
TerrainCode GetTerrainCode(TilesetId tileset, int cell);
// Empty for an empty cell.
QString GetTerrainName(TilesetId tileset, int cell);

}  // namespace quorvane
