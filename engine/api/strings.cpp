/*
 * Passes calls that measure, read, set, delete and trace a map's strings to MapClass through
 * Forward.
 */
#include "api/forward.h"
#include "quorvane/engine.h"

namespace quorvane {

std::int32_t StringLength(MapHandle hMap, StringId stringId, std::int32_t* outLength) {
  return Forward(hMap, &MapClass::StringLength, stringId, outLength);
}

std::int32_t StringGetString(MapHandle hMap, StringId stringId, char* outText) {
  // No size goes along with outText, so the caller must provide enough room for the text
  // beforehand.
  return Forward(hMap, &MapClass::StringGetString, stringId, outText);
}

std::int32_t StringSetString(MapHandle hMap, StringId stringId, const char* text) {
  return Forward(hMap, &MapClass::StringSetString, stringId, text);
}

std::int32_t StringDelete(MapHandle hMap, StringId stringId) {
  return Forward(hMap, &MapClass::StringDelete, stringId);
}

std::int32_t StringUsage(MapHandle hMap, StringId stringId, std::int32_t* outKinds,
                         std::int32_t* outRefs, std::int32_t* count) {
  // All three pointers have one type, so only their order tells them apart.
  return Forward(hMap, &MapClass::StringUsage, stringId, outKinds, outRefs, count);
}

}  // namespace quorvane
