/*
 * Turns a scenario's units and sprites into figures placed relative to a view, and paints figures
 * through the sprite cache. The order of a list is its painting order, so where two figures
 * overlap the later one ends on top, and sprites go over units. A selected object appears in both
 * lists, without a circle in the first and with one in the second. Locations skip this step and go
 * straight from the scenario to the device context.
 */
#include "render/objects.h"

namespace quorvane {
namespace {

// Objects are drawn while their centre is nearer to the view than this.
constexpr int ViewMargin = 64;

// A name's box starts 4 pixels inside the left and top edges and ends 24 below the top, so it is
// 20 high however tall the location is.
constexpr int NameInset = 4;
constexpr int NameBottom = 24;

// The units that are part of the landscape: doors, traps, the geyser and the like.
bool UsesTerrainPalette(int unitType) {
  return unitType == 126 || unitType == 127 || unitType == 173 || unitType == 174 ||
         unitType == 188 || (unitType >= 203 && unitType <= 213);
}

Figure FigureOf(const Scenario& scenario, const UnitRecord& unit, Point centre) {
  return UnitFigure(scenario, centre, unit.UnitType, unit.Owner);
}

// Number is a sprite number only with DrawAsSprite set; without the flag it is taken as a unit
// type.
Figure FigureOf(const Scenario&, const SpriteRecord& sprite, Point centre) {
  return {.Centre = centre, .Id = sprite.Number, .AsUnit = !(sprite.SpriteFlags & DrawAsSprite)};
}

template <typename Record>
void AddFigures(const Scenario& scenario, const ObjectList<Record>& list, const View& view,
                ObjectState wanted, std::vector<Figure>& figures) {
  const bool selection = wanted == ObjectState::Selected;
  // Both limits are exclusive: in a view 640 pixels wide, centres from -63 to 703 pass. The
  // picture's own size plays no part.
  const auto near = [](Coordinate at, Coordinate size) {
    return at > -ViewMargin && at < size + ViewMargin;
  };
  for (const int slot : selection ? list.SelectedSlots() : list.UsedSlots()) {
    const Point position = PositionOf(list[slot]);
    const Point centre{position.X - view.Scroll.X, position.Y - view.Scroll.Y};
    if (!near(centre.X, view.Width) || !near(centre.Y, view.Height)) continue;
    figures.push_back(FigureOf(scenario, list[slot], centre));
    figures.back().Selected = selection;
  }
}

std::vector<Figure> Figures(const Scenario& scenario, const View& view, ObjectState wanted) {
  std::vector<Figure> figures;
  AddFigures(scenario, scenario.Units, view, wanted, figures);
  AddFigures(scenario, scenario.Sprites, view, wanted, figures);
  return figures;
}

void GRPDraw(const Surface& surface, Point corner, const GRPFrame& frame, const Palette& palette) {
  const std::uint8_t* colors = frame.Colors.data();
  for (const GRPFrame::Run& run : frame.Runs) {
    const Coordinate x = corner.X + run.X;
    const Coordinate y = corner.Y + run.Y;
    // The offsets in `part` count from the start of the run and serve both colours and surface: 10
    // pixels at x = -3 leave offsets 3 to 9.
    const Visible part(x, run.Length, surface.Width);
    if (y >= 0 && y < surface.Height && !part.IsEmpty()) {
      ExpandRow(colors + part.First, part.End - part.First, palette,
                surface.Row(y) + (x + part.First));
    }
    // A run that was clipped or skipped still uses up its colours, or all later runs would take
    // the wrong ones.
    colors += run.Length;
  }
}

// The ellipse is about half as high as it is wide: a width of 22 gives a box of 22 by 10, as 22 /
// 4 is 5.
void DrawSelectionCircle(DeviceContext& hdc, Point centre, const SpriteInfo& info) {
  const int width = info.CircleWidth;
  if (width == 0) return;
  const Coordinate y = centre.Y + info.CircleOffset;
  hdc.Ellipse(MakeBox(centre.X - width / 2, y - width / 4, centre.X + width / 2, y + width / 4));
}

bool DrawFigure(SpriteCache& sprites, DeviceContext& hdc, const Figure& figure) {
  const int sprite = figure.AsUnit ? sprites.SpriteOfUnit(figure.Id) : figure.Id;
  const GRPClass* picture = sprites.Picture(sprite);
  const GRPFrame* frame = picture ? picture->Frame(figure.Frame) : nullptr;
  const Palette* palette = sprites.PaletteOf(figure.Color);
  if (!frame || !palette) return false;
  // The circle goes first so that the picture covers it.
  if (figure.Selected) DrawSelectionCircle(hdc, figure.Centre, *sprites.Info(sprite));
  const Point corner{figure.Centre.X - picture->Width() / 2,
                     figure.Centre.Y - picture->Height() / 2};
  GRPDraw(hdc.Pixels(), corner, *frame, *palette);
  return true;
}

}  // namespace

int PlayerColor(const Scenario& scenario, int player) {
  return player >= 0 && player < PlayableCount ? scenario.Colors[player] : player;
}

Figure UnitFigure(const Scenario& scenario, Point centre, int unitType, int player) {
  const int color = UsesTerrainPalette(unitType) ? TerrainPalette : PlayerColor(scenario, player);
  return {.Centre = centre, .Id = unitType, .AsUnit = true, .Color = color};
}

std::vector<Figure> FiguresInView(const Scenario& scenario, const View& view) {
  return Figures(scenario, view, ObjectState::Used);
}

std::vector<Figure> SelectedFiguresInView(const Scenario& scenario, const View& view) {
  return Figures(scenario, view, ObjectState::Selected);
}

bool SpritesDraw(SpriteCache& sprites, DeviceContext& hdc, std::span<const Figure> figures) {
  bool allDrawn = true;
  // The &= does not short-circuit, so one figure that fails does not keep the later ones from
  // being drawn.
  for (const Figure& figure : figures) allDrawn &= DrawFigure(sprites, hdc, figure);
  for (const Message& message : sprites.EndDrawing()) ShowMessage(message);
  return allDrawn;
}

void DrawLocations(const Scenario& scenario, DeviceContext& hdc, Point scroll) {
  for (const int slot : scenario.Locations.UsedSlots()) {
    if (slot == AnywhereLocation) continue;
    const LocationRecord& location = scenario.Locations[slot];
    const Coordinate left = location.Left - scroll.X;
    const Coordinate top = location.Top - scroll.Y;
    const Coordinate right = location.Right - scroll.X;
    hdc.Rectangle(MakeBox(left, top, right, location.Bottom - scroll.Y));
    // String number 0 stands for no name, and such a location gets its outline only.
    if (location.NameString == 0) continue;
    hdc.Text(scenario.Strings.Text(location.NameString),
             MakeBox(left + NameInset, top + NameInset, right, top + NameBottom));
  }
}

}  // namespace quorvane
