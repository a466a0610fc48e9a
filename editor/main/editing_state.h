// What the user is editing with. It belongs to the main window, and outlasts a change of map.
#pragma once

#include <QColor>
#include <QPoint>

#include "common/numbers.h"
#include "common/settings_store.h"
#include "quorvane/records.h"

namespace quorvane {

enum class Layer { Terrain, Sprites, Units, Locations, FogOfWar };

constexpr bool EditsObjects(Layer layer) {
  return layer == Layer::Sprites || layer == Layer::Units;
}

enum class TerrainTool { None, Tile, TerrainType, CustomBrush };

inline constexpr int NoObject = -1;

struct EditingState {
  Layer CurrentLayer = Layer::Units;
  TerrainTool SelectionType = TerrainTool::None;
  // What the left button acts with. By layer: the TileId, TerrainCode or brush slot of the terrain
  // tool; the sprite or unit type to place; or the location under the pointer.
  int SelectedObject = NoObject;
  int LCursor = HitNone;    // The part of that location that the pointer is on.
  int LClicked = NoObject;  // The location that is framed in blue.
};

// In pixels. The spacings are at least 1.
struct GridOptions {
  bool GridOn = false;
  bool GridSnap = false;
  int GridX = DefaultGridSpacing;
  int GridY = DefaultGridSpacing;
  int GridOffsetX = 0;
  int GridOffsetY = 0;
  QColor GridColor = Qt::black;

  // The nearest grid point while snapping is on, else the point itself.
  QPoint Snap(QPoint point) const {
    const auto snap = [](double value, double spacing, double offset) {
      return Round(spacing * Round((value - offset) / spacing) + offset);
    };
    if (!GridSnap) return point;
    return {snap(point.x(), GridX, GridOffsetX), snap(point.y(), GridY, GridOffsetY)};
  }
};

}  // namespace quorvane
