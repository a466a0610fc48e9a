// Finding the places in a scenario that refer to a string.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "scenario/scenario.h"

namespace quorvane {

inline constexpr std::uint8_t CommentAction = 47;

struct StringUse {
  StringUsageKind Kind;
  std::optional<std::int32_t> Reference;  // The title and the description have none.
};

// The uses by the actions of briefings and of triggers. They are gathered for all strings at once,
// because the megabytes of a long trigger list are too much to walk for each string.
struct ActionUses {
  using ByString = std::unordered_map<std::uint32_t, std::vector<StringUse>>;

  ByString Briefings;
  ByString Triggers;
};

ActionUses GatherActionUses(const Scenario& scenario);

// The uses that have a StringUsageKind, in the order in which they are reported.
std::vector<StringUse> ListUses(const Scenario& scenario, const ActionUses& actions, StringId id);

// How many references each string of the table has, by number. Those without a StringUsageKind
// count too: the list of sounds, the StarCraft unit names and actions of every type.
std::vector<int> CountReferences(const Scenario& scenario);

// How many strings a scenario writes: all of them, unless their section would be too large. Then
// the empty strings at the end that nothing refers to are left out, which renumbers none; as many
// as a new map has are kept where they fit.
int WrittenStringCount(const Scenario& scenario);

// Why the strings cannot be written, for the user; empty when they fit. Every string keeps its
// number, so a table whose texts would fit may still reach too far for its 16-bit offsets: then
// the strings beyond their reach that are in use are named, with the windows that use them.
std::string StringTableRefusal(const Scenario& scenario);

// Empties those of the strings that nothing refers to.
void EmptyUnusedStrings(Scenario& scenario, std::span<const StringId> ids);

}  // namespace quorvane
