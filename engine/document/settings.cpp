// The settings of units, weapons, upgrades and technologies. They are read from the Brood War
// block, and written to the StarCraft block as well where that has the item.
#include <string>

#include "document/map_class.h"
#include "platform/message_box.h"
#include "platform/replacement.h"
#include "platform/trust.h"
#include "platform/write_errors.h"

namespace quorvane {

// Answers false for a number that is no unit type, and then leaves *out as it was. NameString is
// handed over as a string number, not as text.
bool MapClass::GetUnitSettings(int unitType, UnitSettingsRecord* out) const {
  if (!IsIndex(unitType, UnitTypeCount)) return false;
  const auto& block = scenario_.UnitSettingsX;
  *out = {.UseDefault = block.UseDefault[unitType],
          .HitPoints = block.HitPoints[unitType],
          .Shields = block.Shields[unitType],
          .Armor = block.Armor[unitType],
          .BuildTime = block.BuildTime[unitType],
          .MineralCost = block.MineralCost[unitType],
          .GasCost = block.GasCost[unitType],
          .NameString = block.NameString[unitType]};
  return true;
}

// Replaces the whole record, so a caller who wants to change one field has to fill in the others
// first, for instance with GetUnitSettings. The string table is not touched when NameString
// changes.
bool MapClass::SetUnitSettings(int unitType, const UnitSettingsRecord* in) {
  if (!IsIndex(unitType, UnitTypeCount)) return false;
  // The block is a generic parameter because the two blocks need not have the same type, while
  // their fields go by the same names.
  const auto store = [&](auto& block) {
    block.UseDefault[unitType] = in->UseDefault;
    block.HitPoints[unitType] = in->HitPoints;
    block.Shields[unitType] = in->Shields;
    block.Armor[unitType] = in->Armor;
    block.BuildTime[unitType] = in->BuildTime;
    block.MineralCost[unitType] = in->MineralCost;
    block.GasCost[unitType] = in->GasCost;
    block.NameString[unitType] = in->NameString;
  };
  store(scenario_.UnitSettingsX);
  // No second check of the index here, unlike for weapons, upgrades and technologies: the one
  // range check above serves both blocks.
  store(scenario_.UnitSettings);
  return true;
}

bool MapClass::GetWeaponSettings(int weapon, std::uint16_t* outDamage,
                                 std::uint16_t* outBonus) const {
  if (!IsIndex(weapon, WeaponCount)) return false;
  *outDamage = scenario_.UnitSettingsX.Damage[weapon];
  *outBonus = scenario_.UnitSettingsX.Bonus[weapon];
  return true;
}

// Weapons have no UseDefault of their own here; only damage and bonus are stored.
bool MapClass::SetWeaponSettings(int weapon, int damage, int bonus) {
  if (!IsIndex(weapon, WeaponCount)) return false;
  const auto store = [&](auto& block) {
    // The cast keeps the low 16 bits, so 65535 is the highest damage that is stored unchanged, and
    // 65536 would be stored as 0.
    block.Damage[weapon] = static_cast<std::uint16_t>(damage);
    block.Bonus[weapon] = static_cast<std::uint16_t>(bonus);
  };
  store(scenario_.UnitSettingsX);
  // The index is already known not to be negative, so the upper bound is enough. Without this
  // test, a weapon that only the larger block has would be written past the end of the smaller
  // block's arrays.
  if (weapon < StarCraftWeaponCount) store(scenario_.UnitSettings);
  return true;
}

// Each cost comes as a base and a factor, copied as they are stored; nothing is worked out for a
// given level.
bool MapClass::GetUpgradeSettings(int upgrade, UpgradeSettingsRecord* out) const {
  if (!IsIndex(upgrade, UpgradeCount)) return false;
  const auto& block = scenario_.UpgradeSettingsX;
  *out = {.UseDefault = block.UseDefault[upgrade],
          .TimeCostBase = block.TimeCostBase[upgrade],
          .TimeCostFactor = block.TimeCostFactor[upgrade],
          .MineralCostBase = block.MineralCostBase[upgrade],
          .MineralCostFactor = block.MineralCostFactor[upgrade],
          .GasCostBase = block.GasCostBase[upgrade],
          .GasCostFactor = block.GasCostFactor[upgrade]};
  return true;
}

// Gives no answer, so a caller cannot tell from here that an index was out of range: nothing is
// stored then.
void MapClass::SetUpgradeSettings(int upgrade, const UpgradeSettingsRecord* in) {
  const auto store = [&](auto& block) {
    block.UseDefault[upgrade] = in->UseDefault;
    block.TimeCostBase[upgrade] = in->TimeCostBase;
    block.TimeCostFactor[upgrade] = in->TimeCostFactor;
    block.MineralCostBase[upgrade] = in->MineralCostBase;
    block.MineralCostFactor[upgrade] = in->MineralCostFactor;
    block.GasCostBase[upgrade] = in->GasCostBase;
    block.GasCostFactor[upgrade] = in->GasCostFactor;
  };
  if (IsIndex(upgrade, UpgradeCount)) store(scenario_.UpgradeSettingsX);
  // Each block is tested against its own count. An upgrade from StarCraftUpgradeCount on is stored
  // in the first block alone.
  if (IsIndex(upgrade, StarCraftUpgradeCount)) store(scenario_.UpgradeSettings);
}

bool MapClass::GetTechSettings(int tech, TechSettingsRecord* out) const {
  if (!IsIndex(tech, TechCount)) return false;
  const auto& block = scenario_.TechSettingsX;
  *out = {.UseDefault = block.UseDefault[tech],
          .MineralCost = block.MineralCost[tech],
          .GasCost = block.GasCost[tech],
          .TimeCost = block.TimeCost[tech],
          .EnergyCost = block.EnergyCost[tech]};
  return true;
}

// Works as SetUpgradeSettings does: each block has its own range check, and a bad index changes
// nothing without a word.
void MapClass::SetTechSettings(int tech, const TechSettingsRecord* in) {
  const auto store = [&](auto& block) {
    block.UseDefault[tech] = in->UseDefault;
    block.MineralCost[tech] = in->MineralCost;
    block.GasCost[tech] = in->GasCost;
    block.TimeCost[tech] = in->TimeCost;
    block.EnergyCost[tech] = in->EnergyCost;
  };
  if (IsIndex(tech, TechCount)) store(scenario_.TechSettingsX);
  if (IsIndex(tech, StarCraftTechCount)) store(scenario_.TechSettings);
}

// The format turns the scenario into the bytes of the file, and ReplaceFile puts them at the path.
// The map itself does not change.
bool MapClass::SaveSettings(const SettingsFormat& format, const char* path) const {
  const std::error_code error = ReplaceFile(path, format.Write(scenario_));
  // Other failures answer 0 alone, as they always have. A refusal of what another user put in the
  // way would look like one of those, and the user could not tell why.
  if (IsTrustError(error)) {
    ShowError("Could not write " + std::string(path) + "\r\n" + DescribeWriteError(path, error));
  }
  return !error;
}

// Settings have no undo, so a file that is not of the kind asked for must not reach the map.
bool MapClass::LoadSettings(const SettingsFormat& format, const char* path) {
  const auto file = ReadFile(path);
  if (!file) {
    ShowError("Could not read " + std::string(path));
    return false;
  }
  // Misfit answers with the reason why the file does not fit the format, or with an empty string
  // if it fits. The reason ends the message, after what the format says about itself.
  if (const std::string misfit = Misfit(format, *file); !misfit.empty()) {
    ShowError("Could not load " + std::string(path) + ": it is not " + format.Kind + " (." +
              format.Extension + ").\r\n" + format.About + "\r\n" + misfit);
    return false;
  }
  // Reached only once the whole file is in memory and has passed the check, since Read writes
  // straight into the scenario.
  format.Read(*file, scenario_);
  return true;
}

}  // namespace quorvane
