// The whole map in small: one sample of the terrain per pixel, and a dot for each unit.
#pragma once

#include "game/tileset_class.h"
#include "platform/device_context.h"
#include "scenario/scenario.h"

namespace quorvane {

// Draws at the top left corner of the surface.
void DrawMinimap(const Scenario& scenario, const TilesetClass& tileset, const Surface& surface,
                 int width, int height);

}  // namespace quorvane
