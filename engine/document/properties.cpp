// What holds for a map as a whole: its size, its title and the format that it needs.
#include <algorithm>
#include <array>

#include "document/map_class.h"

namespace quorvane {
namespace {

// Must stay in ascending order, because IsBroodWarUnit searches it by halves; a number out of
// place could be missed.
constexpr std::array BroodWarUnitTypes = {34,  58,  60,  61,  62,  63,  88,  93,  94,  96,  99,
                                          100, 103, 104, 105, 128, 129, 175, 189, 190, 200, 201};
// The types of action whose UnitType field really names a unit. For other types the field is
// ignored, so a leftover number there does not count. This list is searched by halves too and must
// stay sorted.
constexpr std::array UnitBearingActions = {7,  11, 17, 18, 20, 22, 23, 24, 25, 29, 33, 34, 36,
                                           38, 39, 42, 43, 44, 45, 46, 48, 49, 50, 51, 53};

bool IsBroodWarUnit(int unitType) {
  return std::ranges::binary_search(BroodWarUnitTypes, unitType);
}

bool ActsOnBroodWarUnit(const TriggerRecord& trigger) {
  return std::ranges::any_of(trigger.Actions, [](const TriggerAction& action) {
    return std::ranges::binary_search(UnitBearingActions, action.Type) &&
           IsBroodWarUnit(action.UnitType);
  });
}

// Unlike the actions, conditions are tested whatever their type.
bool TestsBroodWarUnit(const TriggerRecord& trigger) {
  return std::ranges::any_of(trigger.Conditions, IsBroodWarUnit, &TriggerCondition::UnitType);
}

template <typename Record, typename Test>
bool AnyUsed(const ObjectList<Record>& list, Test test) {
  return std::ranges::any_of(list.UsedSlots(), [&](int slot) { return test(list[slot]); });
}

// One use of expansion content is enough. The tileset comparison relies on the expansion's
// tilesets being numbered after the others. Of the briefings only the actions are looked at.
bool NeedsBroodWar(const Scenario& scenario) {
  const auto unit = [](const UnitRecord& record) { return IsBroodWarUnit(record.UnitType); };
  const auto sprite = [](const SpriteRecord& record) {
    // With DrawAsSprite set, the number is not a unit type, and a match with the list would mean
    // nothing.
    return (record.SpriteFlags & DrawAsSprite) == 0 && IsBroodWarUnit(record.Number);
  };
  return scenario.Tileset >= FirstBroodWarTileset || AnyUsed(scenario.Units, unit) ||
         AnyUsed(scenario.Sprites, sprite) || AnyUsed(scenario.Triggers, TestsBroodWarUnit) ||
         AnyUsed(scenario.Triggers, ActsOnBroodWarUnit) ||
         AnyUsed(scenario.Briefings, ActsOnBroodWarUnit);
}

}  // namespace

// Expansion content decides first. Failing that, more locations than StarCraftLocationCount give
// both format bits together, and exactly that count or fewer gives FormatStarCraft alone.
void MapClass::GetMapVersion(std::int32_t* out) const {
  if (NeedsBroodWar(scenario_)) {
    *out = FormatBroodWar;
  } else if (scenario_.Locations.Count() > StarCraftLocationCount) {
    *out = FormatStarCraft | FormatBroodWar;
  } else {
    *out = FormatStarCraft;
  }
}

void MapClass::GetDimensions(std::int32_t* outWidth, std::int32_t* outHeight) const {
  *outWidth = scenario_.Width();
  *outHeight = scenario_.Height();
}

void MapClass::GetTileset(TilesetId* outTileset) const { *outTileset = scenario_.Tileset; }

void MapClass::GetScenarioProperties(StringId* outName, StringId* outDescription) const {
  *outName = scenario_.TitleString;
  *outDescription = scenario_.DescriptionString;
}

void MapClass::SetScenarioProperties(StringId name, StringId description) {
  scenario_.TitleString = static_cast<std::uint16_t>(name);
  scenario_.DescriptionString = static_cast<std::uint16_t>(description);
}

bool MapClass::GetSwitchName(int switchIndex, StringId* outString) const {
  // On an index out of range, outString is left unwritten.
  if (!IsIndex(switchIndex, SwitchCount)) return false;
  *outString = static_cast<StringId>(scenario_.SwitchNames[switchIndex]);
  return true;
}

}  // namespace quorvane
