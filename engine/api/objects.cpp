/*
 * Exports that place units and sprites on a map, select them and change them, in two matching
 * sets. Deleting, stacking, moving and the properties take no object as an argument, so which ones
 * are affected depends on state that the map keeps between calls. Forward checks the handle and
 * pointers, and the numbers go to MapClass unchecked.
 */
#include "api/forward.h"
#include "quorvane/engine.h"

namespace quorvane {

std::int32_t UnitAdd(MapHandle hMap, std::int32_t unitType, std::int32_t owner, std::int32_t x,
                     std::int32_t y) {
  return Forward(hMap, &MapClass::UnitAdd, unitType, owner, x, y);
}

std::int32_t UnitSelect(MapHandle hMap, std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, std::int32_t mode) {
  return Forward(hMap, &MapClass::UnitSelect, left, top, right, bottom, mode);
}

// The map pointer is the only argument left for Guard to check.
std::int32_t UnitDelete(MapHandle hMap) { return Forward(hMap, &MapClass::UnitDelete); }

std::int32_t UnitStack(MapHandle hMap, std::int32_t count) {
  return Forward(hMap, &MapClass::UnitStack, count);
}

std::int32_t UnitMove(MapHandle hMap, std::int32_t dx, std::int32_t dy) {
  // Zero and negative distances are passed on as they are.
  return Forward(hMap, &MapClass::UnitMove, dx, dy);
}

std::int32_t UnitGetProperties(MapHandle hMap, UnitRecord* outValues, UnitRecord* outMask) {
  // Both records are required, so a caller that has no use for the mask must still supply one.
  return Forward(hMap, &MapClass::UnitGetProperties, outValues, outMask);
}

std::int32_t UnitSetProperties(MapHandle hMap, const UnitRecord* values, const UnitRecord* mask) {
  // Values come before the mask. Both have the same type, so a swap would compile.
  return Forward(hMap, &MapClass::UnitSetProperties, values, mask);
}

std::int32_t SpriteAdd(MapHandle hMap, std::int32_t number, std::int32_t owner, std::int32_t x,
                       std::int32_t y, std::int32_t flags) {
  // Unlike UnitAdd, this also takes flags, after the position.
  return Forward(hMap, &MapClass::SpriteAdd, number, owner, x, y, flags);
}

std::int32_t SpriteSelect(MapHandle hMap, std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom, std::int32_t mode) {
  return Forward(hMap, &MapClass::SpriteSelect, left, top, right, bottom, mode);
}

std::int32_t SpriteDelete(MapHandle hMap) { return Forward(hMap, &MapClass::SpriteDelete); }

std::int32_t SpriteStack(MapHandle hMap, std::int32_t count) {
  // A count of 0 or less is left for the member to judge.
  return Forward(hMap, &MapClass::SpriteStack, count);
}

std::int32_t SpriteMove(MapHandle hMap, std::int32_t dx, std::int32_t dy) {
  return Forward(hMap, &MapClass::SpriteMove, dx, dy);
}

std::int32_t SpriteGetProperties(MapHandle hMap, SpriteRecord* outValues, SpriteRecord* outMask) {
  return Forward(hMap, &MapClass::SpriteGetProperties, outValues, outMask);
}

std::int32_t SpriteSetProperties(MapHandle hMap, const SpriteRecord* values,
                                 const SpriteRecord* mask) {
  // A null mask does not mean every property: the call answers 0 and changes nothing.
  return Forward(hMap, &MapClass::SpriteSetProperties, values, mask);
}

}  // namespace quorvane
