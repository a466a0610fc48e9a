// Painting a diamond of terrain, with an outline of transition pieces that joins it to the rest.
#pragma once

#include <optional>
#include <string>

#include "game/tileset_class.h"
#include "scenario/tile_rect.h"

namespace quorvane {

struct IsomStroke {
  // Nothing for an unknown terrain, a negative size, or a size far beyond that of any map.
  static std::optional<IsomStroke> Make(int col, int row, int width, int height, int isomTerrain,
                                        int clutter);

  // Holds every tile that the stroke can change.
  TileRect Frame() const;
  // The cells that the brush's outline takes in, even in part, i rows below its top: from the cell
  // of a left side to that of a right side. An outline with a side of 0 takes in none.
  TileRect RowUnderOutline(int i) const;

  int Col;     // Of the diamond's left end, just inside its corner cell.
  int Row;     // Of its top.
  int Width;   // In cells, along the diagonal that falls to the right.
  int Height;  // Along the one that rises.
  int Terrain;
  int Clutter;
};

// False for a stroke that is sure to leave every tile as it is: one of a terrain without transition
// pieces whose outline takes in no cell of the grid.
bool MayChangeTiles(const TileGrid& tiles, const TilesetClass& tileset, const IsomStroke& stroke);

// Answers the stroke's trace: a line for each cell of the outline, with the pieces found around it.
std::string PaintIsomStroke(TileGrid& tiles, const TilesetClass& tileset, const IsomStroke& stroke);

}  // namespace quorvane
