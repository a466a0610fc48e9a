/*
 * Edits the map's tiles and keeps the terrain pages in step with them. A brush works out the area
 * it covers, records that area for undo, paints, and then has the same area redrawn. Resizing
 * replaces the grids and the pages together.
 */
#include <algorithm>
#include <memory>
#include <utility>

#include "document/map_class.h"
#include "document/undo/terrain_change_action.h"
#include "terrain/block_brush.h"
#include "terrain/isom_brush.h"

namespace quorvane {

// An unknown tileset leaves pages_ as it was.
bool MapClass::TerainLoad() {
  const TilesetClass* tileset = resources_.Tilesets.Find(scenario_.Tileset);
  if (!tileset) {
    ShowMessage({.Text = "MapClass::TerainLoad failed!", .Title = "MapClass Debug"});
    return false;
  }
  pages_ = TerrainPages(*tileset, scenario_.Tiles);
  return true;
}

// With col -2 and width 4, the block covers columns 0 to 3, not 0 and 1. A block that ends up
// empty after clipping leaves no undo step.
void MapClass::TerrainBrushBlock(int col, int row, int width, int height, int value, int mode,
                                 int clutter) {
  TileGrid& tiles = scenario_.Tiles;
  // A block that starts left of the map or above it is moved onto it, not cut.
  const TileRect rect =
      TileRect{std::max(col, 0), std::max(row, 0), width, height}.ClippedTo(tiles);
  if (rect.IsEmpty()) return;
  // Has to come before the fill, as the action must copy the tiles while they are still the old
  // ones.
  history_.UndoPush(std::make_unique<TerrainChangeAction>(tiles, pages_, rect));
  if (mode == BlockTile) FillWithTile(tiles, rect, value);
  if (mode == BlockTerrain) FillWithTerrain(tiles, rect, scenario_.Tileset, value, clutter);
  pages_.TerrainRedrawRect(tiles, rect);
}

void MapClass::TerrainBrushIsom(int col, int row, int brushWidth, int brushHeight, int isomTerrain,
                                int clutter) {
  const auto stroke = IsomStroke::Make(col, row, brushWidth, brushHeight, isomTerrain, clutter);
  if (!stroke) return;
  TileGrid& tiles = scenario_.Tiles;
  // A stroke that cannot change the map is no step to undo.
  if (MayChangeTiles(tiles, pages_.Tileset(), *stroke)) {
    history_.UndoPush(std::make_unique<TerrainChangeAction>(tiles, pages_, stroke->Frame()));
  }
  // The stroke is painted and traced even when no undo step was recorded for it.
  resources_.Trace.Write(PaintIsomStroke(tiles, pages_.Tileset(), *stroke));
  pages_.TerrainRedrawRect(tiles, stroke->Frame());
}

bool MapClass::TerrainGetTile(int col, int row, std::int32_t* outTile) const {
  if (!scenario_.Tiles.Contains(col, row)) return false;
  *outTile = scenario_.Tiles.At(col, row);
  return true;
}

bool MapClass::TerrainResize(int newWidth, int newHeight, int destX, int destY) {
  if (!IsValidMapSize(newWidth, newHeight)) return false;
  // Whatever takes memory comes first, so that running out of it changes nothing.
  TileGrid tiles(newWidth, newHeight);
  // Cells that the old mask does not cover after pasting stay fully fogged.
  Grid<std::uint8_t> fogMask(newWidth, newHeight, FullyFogged);
  // Unlike the tiles and the fog, the old contents of this grid are not carried over.
  Bytes isoGrid(IsoGridBytes(newWidth, newHeight));
  TerrainPages pages(pages_.Tileset(), tiles);

  PasteGrid(scenario_.Tiles, tiles, destX, destY);
  PasteGrid(scenario_.FogMask, fogMask, destX, destY);
  scenario_.Tiles = std::move(tiles);
  scenario_.FogMask = std::move(fogMask);
  scenario_.IsoGrid = std::move(isoGrid);
  pages_ = std::move(pages);
  // The recorded changes belong to areas of the old grid, which may lie elsewhere or outside the
  // map now. Other edits stay in the history.
  history_.DropTerrainChanges();
  return true;
}

}  // namespace quorvane
