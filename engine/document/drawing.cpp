/*
 * Draws the open map, or a single sprite, unit or tile, into the caller's device context. Sprites
 * and units become figures for SpritesDraw, while terrain comes from the pages, which also supply
 * the tileset for the minimap and single tiles.
 */
#include "document/map_class.h"
#include "render/minimap.h"
#include "render/objects.h"

namespace quorvane {

bool MapClass::RenderSprite(DeviceContext* hdc, int x, int y, int sprite, int frame, int color) {
  const Figure figure{.Centre = {x, y}, .Id = sprite, .Color = color, .Frame = frame};
  return SpritesDraw(resources_.Sprites, *hdc, {&figure, 1});
}

bool MapClass::RenderUnit(DeviceContext* hdc, int x, int y, int unitType, int frame, int player) {
  Figure figure = UnitFigure(scenario_, {x, y}, unitType, player);
  // Replaces whatever frame UnitFigure chose, so this must follow it.
  figure.Frame = frame;
  return SpritesDraw(resources_.Sprites, *hdc, {&figure, 1});
}

void MapClass::TerrainRender(DeviceContext* hdc, View view) {
  // The terrain goes first, since the figures have to lie on top of it.
  pages_.Draw(scenario_.Tiles, hdc->Pixels(), view);
  SpritesDraw(resources_.Sprites, *hdc, FiguresInView(scenario_, view));
}

void MapClass::TerrainRenderSelection(DeviceContext* hdc, View view) {
  SpritesDraw(resources_.Sprites, *hdc, SelectedFiguresInView(scenario_, view));
}

void MapClass::TerrainRenderLocations(DeviceContext* hdc, View view) const {
  DrawLocations(scenario_, *hdc, view.Scroll);
}

bool MapClass::TerrainRenderMinimap(DeviceContext* hdc, int width, int height, int left, int top,
                                    int right, int bottom) const {
  // The rectangle is only tested here: the drawing below gets the width and height, but not these
  // corners.
  if (!pages_.Covers(left, top) || !pages_.Covers(right, bottom)) return false;
  DrawMinimap(scenario_, pages_.Tileset(), hdc->Pixels(), width, height);
  return true;
}

void MapClass::TerrainDrawTile(DeviceContext* hdc, int x, int y, TileId tile) const {
  TileDraw(hdc->Pixels(), {x, y}, pages_.Tileset(), tile);
}

}  // namespace quorvane
