// One open map: its scenario, its terrain pages and its history. The operations live in one file
// per topic, and each is behind the export of the same name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "quorvane/records.h"
#include "scenario/scenario.h"
#include "scenario/string_uses.h"

namespace quorvane {

class MapClass {
 public:
  // Opening, creating and saving
  bool MapNew(const char* name, const char* description, int width, int height, TilesetId tileset,
              TerrainCode terrain, int clutter);

  // Strings
  bool StringLength(StringId id, std::int32_t* outLength) const;
  bool StringGetString(StringId id, char* outText) const;
  bool StringSetString(StringId id, const char* text);
  bool StringDelete(StringId id);
  bool StringUsage(StringId id, std::span<std::int32_t> outKinds, std::span<std::int32_t> outRefs,
                   std::int32_t* outCount);
  // Empties a string unless anything in the scenario still refers to it, in any way at all. Call
  // it after taking away the reference that is going.
  void StringRelease(StringId id);

  // Players, forces and settings

  // Triggers and briefings

  // Units and sprites

  // Locations

  // Terrain

  // Undo and redo

  // Drawing

 private:
  Scenario scenario_;
  // Built on demand, and dropped by every change to a trigger or briefing.
  std::optional<ActionUses> actionUses_;
};

}  // namespace quorvane
