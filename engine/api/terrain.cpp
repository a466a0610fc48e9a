/*
 * Forwards terrain painting, tile lookup and resizing to the map behind a handle. Positions and
 * sizes are plain 32-bit integers that go on unchecked, negative ones included.
 */
#include "api/forward.h"
#include "quorvane/engine.h"

namespace quorvane {

std::int32_t TerrainBrushBlock(MapHandle hMap, std::int32_t col, std::int32_t row,
                               std::int32_t width, std::int32_t height, std::int32_t value,
                               std::int32_t mode, std::int32_t clutter) {
  // Seven integers in a row: the compiler cannot tell a column from a row, so the order must match
  // the method's.
  return Forward(hMap, &MapClass::TerrainBrushBlock, col, row, width, height, value, mode, clutter);
}

std::int32_t TerrainBrushIsom(MapHandle hMap, std::int32_t col, std::int32_t row,
                              std::int32_t brushWidth, std::int32_t brushHeight,
                              std::int32_t isomTerrain, std::int32_t clutter) {
  // Unlike the block brush, this one takes no mode: clutter follows the terrain directly.
  return Forward(hMap, &MapClass::TerrainBrushIsom, col, row, brushWidth, brushHeight, isomTerrain,
                 clutter);
}

std::int32_t TerrainGetTile(MapHandle hMap, std::int32_t col, std::int32_t row,
                            std::int32_t* outTile) {
  return Forward(hMap, &MapClass::TerrainGetTile, col, row, outTile);
}

std::int32_t TerrainResize(MapHandle hMap, std::int32_t newWidth, std::int32_t newHeight,
                           std::int32_t destX, std::int32_t destY) {
  return Forward(hMap, &MapClass::TerrainResize, newWidth, newHeight, destX, destY);
}

}  // namespace quorvane
