// Drawing units, sprites and locations.
#pragma once

#include <span>
#include <vector>

#include "game/sprite_cache.h"
#include "render/blit.h"
#include "scenario/scenario.h"

namespace quorvane {

// One unit or sprite to draw.
struct Figure {
  Point Centre;
  int Id = 0;  // A unit type or a sprite number.
  bool AsUnit = false;
  int Color = TerrainPalette;  // A PaletteCode or a player colour.
  int Frame = 0;
  bool Selected = false;
};

// Players with no colour of their own take the one of their number.
int PlayerColor(const Scenario& scenario, int player);
Figure UnitFigure(const Scenario& scenario, Point centre, int unitType, int player);

// Positions above 32767 count as negative.
template <typename Record>
Point PositionOf(const Record& record) {
  return {static_cast<std::int16_t>(record.X), static_cast<std::int16_t>(record.Y)};
}

// The units and then the sprites in or near a view.
std::vector<Figure> FiguresInView(const Scenario& scenario, const View& view);
std::vector<Figure> SelectedFiguresInView(const Scenario& scenario, const View& view);

// Answers whether all were drawn. Unreadable pictures are reported last of all: a message box lets
// the editor run, and that may change or close whatever is being drawn.
bool SpritesDraw(SpriteCache& sprites, DeviceContext& hdc, std::span<const Figure> figures);

void DrawLocations(const Scenario& scenario, DeviceContext& hdc, Point scroll);

}  // namespace quorvane
