// Which values each type of argument has, and how they are written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/host.h"
#include "triggers/language/definitions.h"

namespace quorvane {

// Where the words of the language come from.
struct Vocabulary {
  const Definitions& Functions;
  const Host& UnitNames;  // For the unit types that the map does not rename.
  MapHandle CurMap;
};

inline constexpr char EmptyStringText[] = "\"\"";

// The values that the lists offer and the compiler tries, in order; none for a plain number.
std::vector<std::int32_t> ValuesOf(ArgumentType type);

// Empty for a value that has no text. Several values may have the same.
std::string ParamToText(const Vocabulary& vocabulary, ArgumentType type, std::int32_t value);

// The label of a slot in the trigger and briefing lists.
std::string PlayerListName(PlayerSlot slot);

}  // namespace quorvane
