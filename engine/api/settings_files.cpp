/*
 * Saves and loads a map's settings by way of files that the caller names by path. All the calls
 * share two methods, MapClass::SaveSettings and MapClass::LoadSettings, and differ in the constant
 * that tells them which kind of settings is meant. The save and the load of a kind must pass the
 * same constant.
 */
#include "api/forward.h"
#include "quorvane/engine.h"

namespace quorvane {

std::int32_t SavePlayerSettings(MapHandle hMap, const char* path) {
  return Forward(hMap, &MapClass::SaveSettings, PlayerSettingFile, path);
}

std::int32_t LoadPlayerSettings(MapHandle hMap, const char* path) {
  return Forward(hMap, &MapClass::LoadSettings, PlayerSettingFile, path);
}

std::int32_t SaveRestrictions(MapHandle hMap, const char* path) {
  // Restrictions have one constant here, though units, upgrades and techs each have their own pair
  // of calls for reading and setting them.
  return Forward(hMap, &MapClass::SaveSettings, RestrictionSettingFile, path);
}

std::int32_t LoadRestrictions(MapHandle hMap, const char* path) {
  return Forward(hMap, &MapClass::LoadSettings, RestrictionSettingFile, path);
}

std::int32_t SaveUnitSettings(MapHandle hMap, const char* path) {
  return Forward(hMap, &MapClass::SaveSettings, UnitSettingFile, path);
}

std::int32_t LoadUnitSettings(MapHandle hMap, const char* path) {
  return Forward(hMap, &MapClass::LoadSettings, UnitSettingFile, path);
}

std::int32_t SaveUpgradeSettings(MapHandle hMap, const char* path) {
  return Forward(hMap, &MapClass::SaveSettings, UpgradeSettingFile, path);
}

std::int32_t LoadUpgradeSettings(MapHandle hMap, const char* path) {
  return Forward(hMap, &MapClass::LoadSettings, UpgradeSettingFile, path);
}

std::int32_t SaveTechSettings(MapHandle hMap, const char* path) {
  return Forward(hMap, &MapClass::SaveSettings, TechSettingFile, path);
}

std::int32_t LoadTechSettings(MapHandle hMap, const char* path) {
  return Forward(hMap, &MapClass::LoadSettings, TechSettingFile, path);
}

}  // namespace quorvane
