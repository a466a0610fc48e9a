// Undoing a stroke of either terrain brush.
#pragma once

#include "document/undo/history.h"
#include "render/terrain_pages.h"
#include "scenario/tile_rect.h"

namespace quorvane {

class TerrainChangeAction : public UndoAction {
 public:
  // Made before the brush paints. It is of no use once the grid has another size.
  TerrainChangeAction(TileGrid& tiles, TerrainPages& pages, const TileRect& rect);

  void Undo() override { Swap(); }
  void Redo() override { Swap(); }
  bool IsTerrainChange() const override { return true; }

 private:
  TileGrid CopyTiles() const;
  void TerrainWriteRect(const TileGrid& tiles);
  void Swap();

  TileGrid& tiles_;
  TerrainPages& pages_;
  TileRect rect_;
  TileGrid held_;
};

}  // namespace quorvane
