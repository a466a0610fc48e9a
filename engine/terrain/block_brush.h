// Filling a rectangle with one tile, or with random tiles of one terrain.
#pragma once

#include "scenario/tile_rect.h"

namespace quorvane {

// Both paint only the part of the rectangle that lies on the grid.
void FillWithTile(TileGrid& tiles, const TileRect& rect, TileId tile);
// Clutter is the percentage of variant tiles. An unknown terrain paints nothing.
void FillWithTerrain(TileGrid& tiles, const TileRect& rect, TilesetId tileset, TerrainCode terrain,
                     int clutter);

}  // namespace quorvane
