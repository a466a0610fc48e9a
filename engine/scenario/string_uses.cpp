/*
 * Finds which parts of a scenario refer to a string by its number, and uses that to decide how
 * much of the string table is written, why a table is refused and which strings can be emptied.
 * Two walks serve this. CountReferences only counts, but takes in references that have no kind;
 * GatherActionUses and ListUses yield uses with a kind, which PlaceOf puts into words.
 * StringTableRefusal joins them: the counts tell which strings have to stay, and the gathered uses
 * tell the user where to clear them.
 */
#include "scenario/string_uses.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "scenario/string_section.h"

namespace quorvane {
namespace {

// An inclusive range of action types whose String is reported as one kind. Type 19, for instance,
// falls in 17 to 21 of TriggerTexts and is a leaderboard text.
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

// The String of an action whose type is in no range gets no use from Gather, although
// CountReferences still counts it.
constexpr TextAction TriggerTexts[] = {
    {7, 7, UsageDisplayText},  // Transmission
    {9, 9, UsageDisplayText},    {12, 12, UsageInGameObjectives},
    {17, 21, UsageLeaderboard},  {33, 37, UsageLeaderboard},  // With a goal
    {41, 41, UsageNextScenario}, {CommentAction, CommentAction, UsageComment},
};

// `soundSign` tells the sounds of briefings from those of triggers, which share a kind.
ActionUses::ByString Gather(const ObjectList<TriggerRecord>& list,
                            std::span<const TextAction> texts, int soundSign) {
  // Keyed by string number. Number 0 is not filtered out, so its entry also collects the actions
  // whose WavString is 0.
  ActionUses::ByString uses;
  for (const int slot : list.UsedSlots()) {
    for (const TriggerAction& action : list[slot].Actions) {
      const auto text = std::ranges::find_if(texts, [&](const TextAction& candidate) {
        return action.Type >= candidate.FirstType && action.Type <= candidate.LastType;
      });
      if (text != texts.end()) uses[action.String].push_back({text->Kind, slot});
      // Every action adds a sound use, whatever its type. A sound in briefing 3 gets reference -3
      // and one in trigger 3 gets 3, while text uses keep the plain slot.
      uses[action.WavString].push_back({UsageWavName, soundSign * slot});
    }
  }
  return uses;
}

// How many strings, and uses of one, a refusal names before it only counts the rest.
constexpr std::size_t NamedStrings = 10;
constexpr std::size_t NamedUses = 4;

// A use in the words of the window where the user changes it.
struct Place {
  std::string What;
  // Also the key by which DescribeUses groups places, so uses in the same window need exactly the
  // same wording here.
  std::string Where;  // As in ", in Forces".
};

constexpr char TriggerList[] = ", in the trigger list";

// The uses of briefings are told apart by `inBriefing`, since a sound of briefing 0 has the same
// reference as one of trigger 0.
Place PlaceOf(const StringUse& use, bool inBriefing) {
  // The absolute value undoes the negative sign of briefing sounds. The 0 stands in for the title
  // and the description, whose wording contains no number.
  const int reference = std::abs(use.Reference.value_or(0));
  const std::string number = std::to_string(reference);
  // Only forces and switches use this: index 0 is named "force 1", while units, locations and
  // triggers keep their index.
  const std::string counted = std::to_string(reference + 1);  // As the windows count them.
  if (inBriefing) {
    const std::string briefing = "briefing " + number;
    return {use.Kind == UsageBriefingObjectives ? "the objectives of " + briefing
            : use.Kind == UsageWavName          ? "a sound of " + briefing
                                                : "a text of " + briefing,
            ", in the briefing list"};
  }
  switch (use.Kind) {
    case UsageForceName:
      return {"the name of force " + counted, ", in Forces"};
    case UsageMapDescription:
      return {"the scenario's description", ", in Scenario Properties"};
    case UsageMapTitle:
      return {"the scenario's name", ", in Scenario Properties"};
    case UsageUnitName:
      return {"the name of unit type " + number, ", in Unit Settings"};
    case UsageLocationName:
      // The Locations layer leaves Anywhere out, so it cannot be deleted, and Location Properties
      // renames a location in place: nothing makes it use another string.
      if (reference == AnywhereLocation) {
        return {"the name of location " + number + " (Anywhere)", ", which no window changes"};
      }
      return {"the name of location " + number, ", in the Locations layer"};
    case UsageSwitchName:
      return {"the name of switch " + counted, ", which no window changes"};
    case UsageDisplayText:
      return {"a text that trigger " + number + " displays", TriggerList};
    case UsageInGameObjectives:
      return {"the objectives that trigger " + number + " sets", TriggerList};
    case UsageLeaderboard:
      return {"a leaderboard of trigger " + number, TriggerList};
    case UsageWavName:
      return {"a sound of trigger " + number, TriggerList};
    case UsageNextScenario:
      return {"the next scenario of trigger " + number, TriggerList};
    // Of the kinds that TriggerTexts can give, only UsageComment gets here.
    default:
      return {"the comment of trigger " + number, TriggerList};
  }
}

// "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  }
  return text;
}

// "String 5: the scenario's name and the scenario's description, in Scenario Properties."
std::string DescribeUses(const Scenario& scenario, const ActionUses& actions, StringId id,
                         bool referenced) {
  std::vector<Place> places;
  // With empty action uses, ListUses returns just the names outside actions. The action uses are
  // added below, map by map, because only the map tells PlaceOf whether a use belongs to a
  // briefing.
  for (const StringUse& use : ListUses(scenario, {}, id)) places.push_back(PlaceOf(use, false));
  for (const auto& [uses, inBriefing] :
       {std::pair(&actions.Briefings, true), std::pair(&actions.Triggers, false)}) {
    if (const auto found = uses->find(id); found != uses->end()) {
      for (const StringUse& use : found->second) places.push_back(PlaceOf(use, inBriefing));
    }
  }
  const std::string text = "String " + std::to_string(id) + ": ";
  if (places.empty()) {
    // Both cases occur: the counts include references without a kind, such as the list of sounds,
    // and a text may remain after its last reference is gone.
    return text + (referenced ? "used, but by nothing that the String Table lists."
                              : "a text that nothing uses.");
  }

  // The limit applies to uses before they are grouped, so a window that appears only after the
  // fourth use is not mentioned. Six uses give four named ones and "; and 2 more uses".
  const std::size_t named = std::min(places.size(), NamedUses);
  std::vector<std::string> windows;
  for (std::size_t i = 0; i < named; ++i) {
    // Windows keep the order of their first use, and each is taken once, so that its uses can be
    // joined into one group even when others lie between them.
    if (std::ranges::count(windows, places[i].Where) == 0) windows.push_back(places[i].Where);
  }
  std::vector<std::string> groups;
  for (const std::string& where : windows) {
    std::vector<std::string> whats;
    for (std::size_t i = 0; i < named; ++i) {
      if (places[i].Where == where) whats.push_back(places[i].What);
    }
    groups.push_back(Listed(whats) + where);
  }
  std::string description;
  for (const std::string& group : groups) description += (description.empty() ? "" : "; ") + group;
  if (places.size() > named) {
    const std::size_t more = places.size() - named;
    description += "; and " + std::to_string(more) + (more == 1 ? " more use" : " more uses");
  }
  return text + description + '.';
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
      // The index is stored as it is, from 0; PlaceOf adds 1 where the user counts from 1.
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
  // One more than the table holds, so that a string's number is its index. Entry 0 stays 0.
  std::vector<int> counts(scenario.Strings.Count() + 1);
  const auto count = [&](std::uint32_t id) {
    // Number 0 and numbers past the table are skipped. With 100 strings there are 101 entries, and
    // a reference to 101 is ignored rather than written out of bounds.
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
      // The type is not looked at, so a number left in an action that shows no text still keeps
      // its string from being dropped or emptied.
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
  // The references are only counted when the whole table is too large, as this needs a walk over
  // all triggers.
  if (StringSectionSize(strings, strings.Count()) <= MaxStringSectionSize) return strings.Count();
  const std::vector<int> counts = CountReferences(scenario);
  const auto unused = [&](int id) { return strings.Text(id).empty() && counts[id] == 0; };
  // Strings are dropped from the end only, up to the first one in use. Suppose NewStringCount were
  // 100, the table held 500 strings and the last in use were 40: the first loop stops at 100, and
  // the second goes on to 40 only if 100 strings are still too large. The result may not fit even
  // then, which StringTableRefusal checks.
  int count = strings.Count();
  // A new map's free strings are kept where they fit, so that the map reopens with room for more.
  const int kept = std::min(count, NewStringCount);
  while (count > kept && unused(count)) --count;
  if (StringSectionSize(strings, count) > MaxStringSectionSize) {
    while (count > 0 && unused(count)) --count;
  }
  return count;
}

std::string StringTableRefusal(const Scenario& scenario) {
  const StringTable& strings = scenario.Strings;
  // Measured with the same count that the writer uses, so the refusal and the written section
  // agree.
  const std::size_t size = StringSectionSize(strings, WrittenStringCount(scenario));
  if (size <= MaxStringSectionSize) return {};
  const std::string taken = "Its strings take " + std::to_string(size) +
                            " bytes, and a map has room for " +
                            std::to_string(MaxStringSectionSize) + ".";

  // The last string up to which the table fits, and the strings in use, which all have to be
  // written. Every text is in use.
  const std::vector<int> counts = CountReferences(scenario);
  std::vector<StringId> inUse;
  std::size_t textBytes = 0;
  StringId fitting = 0;
  for (StringId id = 1; id <= strings.Count(); ++id) {
    // A running total, so that the next line can measure the table as if it ended at this string.
    textBytes += TextBytes(strings.Text(id));
    if (StringSectionSize(id, textBytes) <= MaxStringSectionSize) fitting = id;
    // A text without references counts as in use too, because WrittenStringCount drops empty
    // strings only.
    if (!strings.Text(id).empty() || counts[id] > 0) inUse.push_back(id);
  }
  // Numbered from 1 they would not fit either.
  if (StringSectionSize(inUse.size(), textBytes) > MaxStringSectionSize) {
    // Here the texts are too much even without gaps in the numbering, so clearing the last strings
    // to shorten the table is not the advice given.
    return taken + " Please shorten or delete some of them.";
  }

  // What remains, in ascending order, are the strings that hold the end of the table beyond the
  // limit.
  std::erase_if(inUse, [&](StringId id) { return id <= fitting; });
  // Gathered once for all the strings named below, and only after the early returns, which do not
  // need it.
  const ActionUses actions = GatherActionUses(scenario);
  std::string refusal = taken +
                        " Every string keeps its number, and with these texts only strings 1 to " +
                        std::to_string(fitting) + " fit, but these further strings are in use:";
  for (std::size_t i = 0; i < std::min(inUse.size(), NamedStrings); ++i) {
    refusal += "\r\n" + DescribeUses(scenario, actions, inUse[i], counts[inUse[i]] > 0);
  }
  // With 14 strings left, ten are described and the last line reads "And 4 more strings."
  if (inUse.size() > NamedStrings) {
    const std::size_t more = inUse.size() - NamedStrings;
    refusal += "\r\nAnd " + std::to_string(more) + (more == 1 ? " more string." : " more strings.");
  }
  return refusal +
         "\r\nClear these uses there: the strings that are free at the end of the table are left "
         "out.";
}

void EmptyUnusedStrings(Scenario& scenario, std::span<const StringId> ids) {
  // One count serves the whole loop, since emptying a text changes no reference.
  const std::vector<int> counts = CountReferences(scenario);
  for (const StringId id : ids) {
    // The order of the tests matters: Holds is asked before the number is used as an index. Number
    // 0 needs its own test because its count is always 0, which would look unused.
    if (id != 0 && scenario.Strings.Holds(id) && counts[id] == 0) scenario.Strings.Set(id, "");
  }
}

}  // namespace quorvane
