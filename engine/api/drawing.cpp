/*
 * Exports that draw a map, or parts of it, on a device context. Each hands its arguments to the
 * MapClass member of the same name through Forward, which answers 0 for an unknown handle, a null
 * context or an exception. The functions that take a scroll position pack it into a View with the
 * size of the view.
 */
#include "api/forward.h"
#include "quorvane/engine.h"

namespace quorvane {

std::int32_t RenderSprite(MapHandle hMap, DeviceContext* hdc, std::int32_t x, std::int32_t y,
                          std::int32_t sprite, std::int32_t frame, std::int32_t color) {
  // FindMap gives null for a closed map, and Guard treats that like any null argument, so the
  // member is not called.
  return Forward(hMap, &MapClass::RenderSprite, hdc, x, y, sprite, frame, color);
}

std::int32_t RenderUnit(MapHandle hMap, DeviceContext* hdc, std::int32_t x, std::int32_t y,
                        std::int32_t unitType, std::int32_t frame, std::int32_t player) {
  // The numbers all have one type, so the compiler would not notice two of them swapped.
  return Forward(hMap, &MapClass::RenderUnit, hdc, x, y, unitType, frame, player);
}

std::int32_t TerrainRender(MapHandle hMap, DeviceContext* hdc, std::int32_t scrollX,
                           std::int32_t scrollY, std::int32_t viewWidth, std::int32_t viewHeight) {
  // Scroll position first, then size: 64, 32, 640, 480 becomes View{{64, 32}, 640, 480}.
  return Forward(hMap, &MapClass::TerrainRender, hdc,
                 View{{scrollX, scrollY}, viewWidth, viewHeight});
}

std::int32_t TerrainRenderSelection(MapHandle hMap, DeviceContext* hdc, std::int32_t scrollX,
                                    std::int32_t scrollY, std::int32_t viewWidth,
                                    std::int32_t viewHeight) {
  // Builds its View just as TerrainRender does, so the same numbers describe the same part of the
  // map.
  return Forward(hMap, &MapClass::TerrainRenderSelection, hdc,
                 View{{scrollX, scrollY}, viewWidth, viewHeight});
}

std::int32_t TerrainRenderLocations(MapHandle hMap, DeviceContext* hdc, std::int32_t scrollX,
                                    std::int32_t scrollY, std::int32_t viewWidth,
                                    std::int32_t viewHeight) {
  return Forward(hMap, &MapClass::TerrainRenderLocations, hdc,
                 View{{scrollX, scrollY}, viewWidth, viewHeight});
}

std::int32_t TerrainRenderMinimap(MapHandle hMap, DeviceContext* hdc, std::int32_t width,
                                  std::int32_t height, std::int32_t left, std::int32_t top,
                                  std::int32_t right, std::int32_t bottom) {
  // Takes no View: the width and height come first, then the four edges, each passed on as it is.
  return Forward(hMap, &MapClass::TerrainRenderMinimap, hdc, width, height, left, top, right,
                 bottom);
}

std::int32_t TerrainDrawTile(MapHandle hMap, DeviceContext* hdc, std::int32_t x, std::int32_t y,
                             std::int32_t tile) {
  // Only pointers are checked on the way, so a tile of 0 or a negative position reaches the
  // member.
  return Forward(hMap, &MapClass::TerrainDrawTile, hdc, x, y, tile);
}

}  // namespace quorvane
