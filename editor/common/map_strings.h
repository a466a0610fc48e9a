// Reading, adding and freeing a map's strings. The texts are bytes in the map's code page.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "quorvane/records.h"

namespace quorvane {

// The editor neither lists nor fills strings beyond this number.
inline constexpr StringId LastEditorString = 1024;

// Empty for a number that the map does not have.
std::string GetMapString(MapHandle hMap, StringId id);

// Stores a text in the first free string and answers its number, or 0 when none is free.
StringId AddMapString(MapHandle hMap, const std::string& text);

// Tells the user that `what` ("The title") was dropped because no string is free.
void ReportNoFreeString(std::string_view what);

struct StringUse {
  StringUsageKind Kind;
  int Object;  // The number of the trigger, unit, force and so on; 0 where there is none.
};

std::vector<StringUse> GetStringUses(MapHandle hMap, StringId id);

// Gives a new text to the owner of string `id`, which is 0 when it has none yet. An existing string
// changes in place, for all who share it. Otherwise `refer` is called to make the owner refer to a
// new string or, for an empty text, to none; the old string is then freed unless it is still used.
// `what` names the text for ReportNoFreeString.
void StoreMapText(MapHandle hMap, StringId id, const std::string& text, std::string_view what,
                  const std::function<void(StringId)>& refer);

}  // namespace quorvane
