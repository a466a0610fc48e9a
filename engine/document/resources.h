// What the library keeps for all open maps to share.
#pragma once

#include "game/sprite_cache.h"
#include "game/tileset_class.h"
#include "terrain/stroke_trace.h"

namespace quorvane {

struct Resources {
  SpriteCache Sprites;
  TilesetTable Tilesets;
  StrokeTrace Trace;
};

}  // namespace quorvane
