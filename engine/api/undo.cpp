/*
 * Passes undo and redo to the map that the handle names.
 */
#include "api/forward.h"
#include "quorvane/engine.h"

namespace quorvane {

std::int32_t Undo(MapHandle hMap) { return Forward(hMap, &MapClass::Undo); }

std::int32_t Redo(MapHandle hMap) { return Forward(hMap, &MapClass::Redo); }

}  // namespace quorvane
