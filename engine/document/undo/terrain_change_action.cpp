/*
 * Holds one clipped rectangle of tiles, exchanges it with the grid's own on each undo or redo, and
 * then has the terrain pages redraw it.
 */
#include "document/undo/terrain_change_action.h"

#include <utility>

namespace quorvane {

TerrainChangeAction::TerrainChangeAction(TileGrid& tiles, TerrainPages& pages, const TileRect& rect)
    : tiles_(tiles), pages_(pages), rect_(rect.ClippedTo(tiles)), held_(CopyTiles()) {}

TileGrid TerrainChangeAction::CopyTiles() const {
  TileGrid copy(rect_.Width, rect_.Height);
  PasteGrid(tiles_, copy, -rect_.Col, -rect_.Row);
  return copy;
}

void TerrainChangeAction::TerrainWriteRect(const TileGrid& tiles) {
  PasteGrid(tiles, tiles_, rect_.Col, rect_.Row);
  pages_.TerrainRedrawRect(tiles_, rect_);
}

// CopyTiles must run before the write, which would otherwise destroy the tiles to be held next.
void TerrainChangeAction::Swap() { TerrainWriteRect(std::exchange(held_, CopyTiles())); }

}  // namespace quorvane
