// One open map: its scenario, its terrain pages and its history. The operations live in one file
// per topic, and each is behind the export of the same name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "quorvane/records.h"
#include "scenario/scenario.h"
#include "scenario/settings_files.h"
#include "scenario/string_uses.h"

namespace quorvane {

class MapClass {
 public:
  // Opening, creating and saving
  bool MapOpen(const char* path);
  bool MapNew(const char* name, const char* description, int width, int height, TilesetId tileset,
              TerrainCode terrain, int clutter);
  bool MapSave(const char* path, int format);
  void GetMapVersion(std::int32_t* out) const;
  void GetDimensions(std::int32_t* outWidth, std::int32_t* outHeight) const;
  void GetTileset(TilesetId* outTileset) const;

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
  void GetScenarioProperties(StringId* outName, StringId* outDescription) const;
  void SetScenarioProperties(StringId name, StringId description);
  bool GetSwitchName(int switchIndex, StringId* outString) const;
  void GetPlayerSettings(std::uint8_t* controllers, std::uint8_t* races,
                         std::uint8_t* colors) const;
  void SetPlayerSettings(const std::uint8_t* controllers, const std::uint8_t* races,
                         const std::uint8_t* colors);
  void GetForceSettings(std::uint8_t* playerForce, std::uint16_t* forceName,
                        std::uint8_t* forceFlags) const;
  void SetForceSettings(const std::uint8_t* playerForce, const std::uint16_t* forceName,
                        const std::uint8_t* forceFlags);

  void GetUnitRestrictions(std::uint8_t* playerAvailable, std::uint8_t* defaultAvailable,
                           std::uint8_t* usesDefault) const;
  void SetUnitRestrictions(const std::uint8_t* playerAvailable,
                           const std::uint8_t* defaultAvailable, const std::uint8_t* usesDefault);
  void GetUpgrRestrictions(std::uint8_t* playerStart, std::uint8_t* playerMax,
                           std::uint8_t* defaultStart, std::uint8_t* defaultMax,
                           std::uint8_t* usesDefault) const;
  void SetUpgrRestrictions(const std::uint8_t* playerStart, const std::uint8_t* playerMax,
                           const std::uint8_t* defaultStart, const std::uint8_t* defaultMax,
                           const std::uint8_t* usesDefault);
  void GetTechRestrictions(std::uint8_t* playerAvailable, std::uint8_t* playerResearched,
                           std::uint8_t* defaultAvailable, std::uint8_t* defaultResearched,
                           std::uint8_t* usesDefault) const;
  void SetTechRestrictions(const std::uint8_t* playerAvailable,
                           const std::uint8_t* playerResearched,
                           const std::uint8_t* defaultAvailable,
                           const std::uint8_t* defaultResearched, const std::uint8_t* usesDefault);

  bool GetUnitSettings(int unitType, UnitSettingsRecord* out) const;
  bool SetUnitSettings(int unitType, const UnitSettingsRecord* in);
  bool GetWeaponSettings(int weapon, std::uint16_t* outDamage, std::uint16_t* outBonus) const;
  bool SetWeaponSettings(int weapon, int damage, int bonus);
  bool GetUpgradeSettings(int upgrade, UpgradeSettingsRecord* out) const;
  void SetUpgradeSettings(int upgrade, const UpgradeSettingsRecord* in);
  bool GetTechSettings(int tech, TechSettingsRecord* out) const;
  void SetTechSettings(int tech, const TechSettingsRecord* in);

  // Behind the ten exports that save and load a settings file.
  bool SaveSettings(const SettingsFormat& format, const char* path) const;
  bool LoadSettings(const SettingsFormat& format, const char* path);

  // Triggers and briefings: each member serves the exports of both lists.
  using TriggerList = ObjectList<TriggerRecord> Scenario::*;
  bool GetTrigger(TriggerList which, int index, TriggerRecord* out) const;
  bool SetTrigger(TriggerList which, int index, const TriggerRecord* in);
  bool TriggerAdd(TriggerList which, std::int32_t* outIndex);
  bool TriggerCopy(TriggerList which, int source, std::int32_t* outIndex);
  void TriggerDelete(TriggerList which, int index);
  void TriggerCountByPlayer(TriggerList which, std::int32_t* outCounts) const;
  bool TriggerListForPlayer(TriggerList which, PlayerSlot slot, std::int32_t* outIndexes) const;
  bool TriggerGetSummary(int index, StringId* outString) const;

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
