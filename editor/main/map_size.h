// The size of an open map.
#pragma once

#include <QSize>

#include "quorvane/engine.h"

namespace quorvane {

// In tiles; 0 by 0 when the map is not open.
inline QSize SizeOfMap(MapHandle hMap) {
  QSize tiles(0, 0);
  GetDimensions(hMap, &tiles.rwidth(), &tiles.rheight());
  return tiles;
}

}  // namespace quorvane
