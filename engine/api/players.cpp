/*
 * Handle-based calls that read and change a map's scenario properties, switch names, player
 * settings and force settings. All but SetSwitchName give Forward the handle, a pointer to a
 * MapClass method and their arguments, and return what it answers. Nothing is checked here:
 * indexes and pointers go on as they came.
 */
#include "api/forward.h"
#include "quorvane/engine.h"

namespace quorvane {

std::int32_t GetScenarioProperties(MapHandle hMap, StringId* outName, StringId* outDescription) {
  return Forward(hMap, &MapClass::GetScenarioProperties, outName, outDescription);
}

std::int32_t SetScenarioProperties(MapHandle hMap, StringId name, StringId description) {
  return Forward(hMap, &MapClass::SetScenarioProperties, name, description);
}

std::int32_t GetSwitchName(MapHandle hMap, std::int32_t switchIndex, StringId* outString) {
  return Forward(hMap, &MapClass::GetSwitchName, switchIndex, outString);
}

std::int32_t SetSwitchName(MapHandle hMap, std::int32_t /*switchIndex*/, StringId /*stringId*/) {
  // A 1 says only that the handle leads to a map, not that a name was changed.
  return FindMap(hMap) ? 1 : 0;
}

std::int32_t GetPlayerSettings(MapHandle hMap, std::uint8_t* controllers, std::uint8_t* races,
                               std::uint8_t* colors) {
  // The three arrays have one type, so the compiler would not notice two of them swapped.
  return Forward(hMap, &MapClass::GetPlayerSettings, controllers, races, colors);
}

std::int32_t SetPlayerSettings(MapHandle hMap, const std::uint8_t* controllers,
                               const std::uint8_t* races, const std::uint8_t* colors) {
  return Forward(hMap, &MapClass::SetPlayerSettings, controllers, races, colors);
}

std::int32_t GetForceSettings(MapHandle hMap, std::uint8_t* playerForce, std::uint16_t* forceName,
                              std::uint8_t* forceFlags) {
  return Forward(hMap, &MapClass::GetForceSettings, playerForce, forceName, forceFlags);
}

std::int32_t SetForceSettings(MapHandle hMap, const std::uint8_t* playerForce,
                              const std::uint16_t* forceName, const std::uint8_t* forceFlags) {
  // Only forceName has 16-bit entries; the two byte arrays could change places unnoticed.
  return Forward(hMap, &MapClass::SetForceSettings, playerForce, forceName, forceFlags);
}

}  // namespace quorvane
