#include "scenario/string_uses.h"

#include <algorithm>
#include <initializer_list>

#include "scenario/string_section.h"

namespace quorvane {
namespace {

struct TextAction {
  std::uint8_t FirstType;
  std::uint8_t LastType;
  StringUsageKind Kind;
};

constexpr TextAction BriefingTexts[] = {
    {3, 3, UsageBriefing},  // Text message
    {4, 4, UsageBriefingObjectives},
    {8, 8, UsageBriefing},  // Transmission
};

constexpr TextAction TriggerTexts[] = {
    {7, 7, UsageDisplayText},  // Transmission
    {9, 9, UsageDisplayText},    {12, 12, UsageInGameObjectives},
    {17, 21, UsageLeaderboard},  {33, 37, UsageLeaderboard},  // With a goal
    {41, 41, UsageNextScenario}, {CommentAction, CommentAction, UsageComment},
};

// `soundSign` tells the sounds of briefings from those of triggers, which share a kind.
ActionUses::ByString Gather(const ObjectList<TriggerRecord>& list,
                            std::span<const TextAction> texts, int soundSign) {
  ActionUses::ByString uses;
  for (const int slot : list.UsedSlots()) {
    for (const TriggerAction& action : list[slot].Actions) {
      const auto text = std::ranges::find_if(texts, [&](const TextAction& candidate) {
        return action.Type >= candidate.FirstType && action.Type <= candidate.LastType;
      });
      if (text != texts.end()) uses[action.String].push_back({text->Kind, slot});
      uses[action.WavString].push_back({UsageWavName, soundSign * slot});
    }
  }
  return uses;
}

}  // namespace

ActionUses GatherActionUses(const Scenario& scenario) {
  return {.Briefings = Gather(scenario.Briefings, BriefingTexts, -1),
          .Triggers = Gather(scenario.Triggers, TriggerTexts, 1)};
}

std::vector<StringUse> ListUses(const Scenario& scenario, const ActionUses& actions, StringId id) {
  const auto number = static_cast<std::uint32_t>(id);
  std::vector<StringUse> uses;
  const auto addNames = [&](const auto& names, StringUsageKind kind) {
    for (int index = 0; index < std::ssize(names); ++index) {
      if (names[index] == number) uses.push_back({kind, index});
    }
  };
  const auto addActions = [&](const ActionUses::ByString& byString) {
    if (const auto found = byString.find(number); found != byString.end()) {
      uses.insert(uses.end(), found->second.begin(), found->second.end());
    }
  };

  if (scenario.TitleString == id) uses.push_back({UsageMapTitle, std::nullopt});
  if (scenario.DescriptionString == id) uses.push_back({UsageMapDescription, std::nullopt});
  addNames(scenario.Forces.ForceName, UsageForceName);
  addActions(actions.Briefings);
  addNames(scenario.UnitSettingsX.NameString, UsageUnitName);
  addActions(actions.Triggers);
  for (const int slot : scenario.Locations.UsedSlots()) {
    if (scenario.Locations[slot].NameString == id) uses.push_back({UsageLocationName, slot});
  }
  addNames(scenario.SwitchNames, UsageSwitchName);
  return uses;
}

std::vector<int> CountReferences(const Scenario& scenario) {
  std::vector<int> counts(scenario.Strings.Count() + 1);
  const auto count = [&](std::uint32_t id) {
    if (id != 0 && id < counts.size()) ++counts[id];
  };
  count(scenario.TitleString);
  count(scenario.DescriptionString);
  std::ranges::for_each(scenario.Forces.ForceName, count);
  std::ranges::for_each(scenario.UnitSettings.NameString, count);
  std::ranges::for_each(scenario.UnitSettingsX.NameString, count);
  std::ranges::for_each(scenario.SwitchNames, count);
  std::ranges::for_each(scenario.SoundStrings, count);
  for (const int slot : scenario.Locations.UsedSlots()) count(scenario.Locations[slot].NameString);
  for (const auto* list : {&scenario.Briefings, &scenario.Triggers}) {
    for (const int slot : list->UsedSlots()) {
      for (const TriggerAction& action : (*list)[slot].Actions) {
        count(action.String);
        count(action.WavString);
      }
    }
  }
  return counts;
}

int WrittenStringCount(const Scenario& scenario) {
  const StringTable& strings = scenario.Strings;
  if (StringSectionSize(strings, strings.Count()) <= MaxStringSectionSize) return strings.Count();
  const std::vector<int> counts = CountReferences(scenario);
  const auto unused = [&](int id) { return strings.Text(id).empty() && counts[id] == 0; };
  int count = strings.Count();
  // A new map's free strings are kept where they fit, so that the map reopens with room for more.
  const int kept = std::min(count, NewStringCount);
  while (count > kept && unused(count)) --count;
  if (StringSectionSize(strings, count) > MaxStringSectionSize) {
    while (count > 0 && unused(count)) --count;
  }
  return count;
}

void EmptyUnusedStrings(Scenario& scenario, std::span<const StringId> ids) {
  const std::vector<int> counts = CountReferences(scenario);
  for (const StringId id : ids) {
    if (id != 0 && scenario.Strings.Holds(id) && counts[id] == 0) scenario.Strings.Set(id, "");
  }
}

}  // namespace quorvane
