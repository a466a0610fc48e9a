/*
 * Exports that save a map and read its version, size and tileset, with 0 as the answer for a
 * handle without a map.
 */
#include "api/forward.h"
#include "quorvane/engine.h"

namespace quorvane {

std::int32_t MapSave(MapHandle hMap, const char* path, std::int32_t format) {
  return Forward(hMap, &MapClass::MapSave, path, format);
}

std::int32_t GetMapVersion(MapHandle hMap, std::int32_t* out) {
  return Forward(hMap, &MapClass::GetMapVersion, out);
}

std::int32_t GetDimensions(MapHandle hMap, std::int32_t* outWidth, std::int32_t* outHeight) {
  // A null pointer for either side answers 0, and the other is not written.
  return Forward(hMap, &MapClass::GetDimensions, outWidth, outHeight);
}

std::int32_t GetTileset(MapHandle hMap, TilesetId* outTileset) {
  return Forward(hMap, &MapClass::GetTileset, outTileset);
}

}  // namespace quorvane
