/*
 * Gives callers a map's restrictions and its unit, weapon, upgrade and tech settings, in pairs of
 * a getter and a setter. Each call hands Forward the handle, the MapClass method to run and the
 * arguments, and returns its result. Restrictions travel as separate byte arrays for a whole map,
 * while settings go one unit type, weapon, upgrade or tech at a time. The caller owns all the
 * memory: nothing is allocated or copied here.
 */
#include "api/forward.h"
#include "quorvane/engine.h"

namespace quorvane {

std::int32_t GetUnitRestrictions(MapHandle hMap, std::uint8_t* playerAvailable,
                                 std::uint8_t* defaultAvailable, std::uint8_t* usesDefault) {
  // The setter takes its arrays in this same order, so what was read can be handed back unchanged.
  return Forward(hMap, &MapClass::GetUnitRestrictions, playerAvailable, defaultAvailable,
                 usesDefault);
}

std::int32_t SetUnitRestrictions(MapHandle hMap, const std::uint8_t* playerAvailable,
                                 const std::uint8_t* defaultAvailable,
                                 const std::uint8_t* usesDefault) {
  return Forward(hMap, &MapClass::SetUnitRestrictions, playerAvailable, defaultAvailable,
                 usesDefault);
}

std::int32_t GetUpgrRestrictions(MapHandle hMap, std::uint8_t* playerStart, std::uint8_t* playerMax,
                                 std::uint8_t* defaultStart, std::uint8_t* defaultMax,
                                 std::uint8_t* usesDefault) {
  // Both player arrays come first, then both default ones, then usesDefault. All five are byte
  // pointers, so an exchange of, say, playerMax and defaultStart would still compile.
  return Forward(hMap, &MapClass::GetUpgrRestrictions, playerStart, playerMax, defaultStart,
                 defaultMax, usesDefault);
}

std::int32_t SetUpgrRestrictions(MapHandle hMap, const std::uint8_t* playerStart,
                                 const std::uint8_t* playerMax, const std::uint8_t* defaultStart,
                                 const std::uint8_t* defaultMax, const std::uint8_t* usesDefault) {
  return Forward(hMap, &MapClass::SetUpgrRestrictions, playerStart, playerMax, defaultStart,
                 defaultMax, usesDefault);
}

std::int32_t GetTechRestrictions(MapHandle hMap, std::uint8_t* playerAvailable,
                                 std::uint8_t* playerResearched, std::uint8_t* defaultAvailable,
                                 std::uint8_t* defaultResearched, std::uint8_t* usesDefault) {
  // The same grouping as for upgrades: the player pair, the default pair, then usesDefault.
  return Forward(hMap, &MapClass::GetTechRestrictions, playerAvailable, playerResearched,
                 defaultAvailable, defaultResearched, usesDefault);
}

std::int32_t SetTechRestrictions(MapHandle hMap, const std::uint8_t* playerAvailable,
                                 const std::uint8_t* playerResearched,
                                 const std::uint8_t* defaultAvailable,
                                 const std::uint8_t* defaultResearched,
                                 const std::uint8_t* usesDefault) {
  return Forward(hMap, &MapClass::SetTechRestrictions, playerAvailable, playerResearched,
                 defaultAvailable, defaultResearched, usesDefault);
}

std::int32_t GetUnitSettings(MapHandle hMap, std::int32_t unitType, UnitSettingsRecord* out) {
  return Forward(hMap, &MapClass::GetUnitSettings, unitType, out);
}

std::int32_t SetUnitSettings(MapHandle hMap, std::int32_t unitType, const UnitSettingsRecord* in) {
  // The record goes on by pointer, so it must stay valid until the call returns.
  return Forward(hMap, &MapClass::SetUnitSettings, unitType, in);
}

std::int32_t GetWeaponSettings(MapHandle hMap, std::int32_t weapon, std::uint16_t* outDamage,
                               std::uint16_t* outBonus) {
  // The getter's results are 16 bits wide, although the setter takes 32-bit numbers.
  return Forward(hMap, &MapClass::GetWeaponSettings, weapon, outDamage, outBonus);
}

std::int32_t SetWeaponSettings(MapHandle hMap, std::int32_t weapon, std::int32_t damage,
                               std::int32_t bonus) {
  // Nothing is narrowed at this point: a damage of 70000 reaches Forward as 70000, not as the 4464
  // that 16 bits would leave of it.
  return Forward(hMap, &MapClass::SetWeaponSettings, weapon, damage, bonus);
}

std::int32_t GetUpgradeSettings(MapHandle hMap, std::int32_t upgrade, UpgradeSettingsRecord* out) {
  return Forward(hMap, &MapClass::GetUpgradeSettings, upgrade, out);
}

std::int32_t SetUpgradeSettings(MapHandle hMap, std::int32_t upgrade,
                                const UpgradeSettingsRecord* in) {
  return Forward(hMap, &MapClass::SetUpgradeSettings, upgrade, in);
}

std::int32_t GetTechSettings(MapHandle hMap, std::int32_t tech, TechSettingsRecord* out) {
  return Forward(hMap, &MapClass::GetTechSettings, tech, out);
}

std::int32_t SetTechSettings(MapHandle hMap, std::int32_t tech, const TechSettingsRecord* in) {
  return Forward(hMap, &MapClass::SetTechSettings, tech, in);
}

}  // namespace quorvane
