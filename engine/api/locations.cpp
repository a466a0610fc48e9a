/*
 * Exports that add, delete, find, read and write a map's locations, each through Forward to the
 * MapClass member of the same name.
 */
#include "api/forward.h"
#include "quorvane/engine.h"

namespace quorvane {

std::int32_t LocationAdd(MapHandle hMap, std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom, StringId nameString, std::int32_t elevationFlags,
                         std::int32_t* outIndex) {
  // A null outIndex answers 0 before the member runs, so nothing is added without the caller
  // learning its index.
  return Forward(hMap, &MapClass::LocationAdd, left, top, right, bottom, nameString, elevationFlags,
                 outIndex);
}

std::int32_t LocationDelete(MapHandle hMap, std::int32_t index) {
  return Forward(hMap, &MapClass::LocationDelete, index);
}

std::int32_t LocationGetCursor(MapHandle hMap, std::int32_t x, std::int32_t y,
                               std::int32_t* outIndex, std::int32_t* outHit) {
  // Both results must have somewhere to go, even if the caller wants only one.
  return Forward(hMap, &MapClass::LocationGetCursor, x, y, outIndex, outHit);
}

std::int32_t GetLocation(MapHandle hMap, std::int32_t index, LocationRecord* out) {
  return Forward(hMap, &MapClass::GetLocation, index, out);
}

std::int32_t SetLocation(MapHandle hMap, std::int32_t index, const LocationRecord* in) {
  return Forward(hMap, &MapClass::SetLocation, index, in);
}

}  // namespace quorvane
