/*
 * Reads, adds and replaces a map's numbered strings through the engine's String calls. Number 0
 * stands for no string, and a string of length 0 counts as free. StoreMapText combines the other
 * functions to change a text in place, add it or free it.
 */
#include "common/map_strings.h"

#include "platform/message_box.h"
#include "quorvane/engine.h"

namespace quorvane {

std::string GetMapString(MapHandle hMap, StringId id) {
  std::int32_t length = 0;
  StringLength(hMap, id, &length);
  std::string text(length, '\0');
  StringGetString(hMap, id, text.data());
  return text;
}

StringId AddMapString(MapHandle hMap, const std::string& text) {
  for (StringId id = 1; id <= LastEditorString; ++id) {
    std::int32_t length = 0;
    if (StringLength(hMap, id, &length) && length == 0) {
      return StringSetString(hMap, id, text.c_str()) ? id : 0;
    }
  }
  return 0;
}

void ReportNoFreeString(std::string_view what) {
  ShowError(std::string(what) + " could not be stored, because the map has no free string left.");
}

std::vector<StringUse> GetStringUses(MapHandle hMap, StringId id) {
  // Each call searches the whole map, so start with room for all but the most shared strings.
  std::int32_t count = 256;
  std::vector<std::int32_t> kinds;
  std::vector<std::int32_t> objects;
  bool complete = false;
  // The call may change `count`. If it fails and leaves 300 where 256 was offered, the loop tries
  // again with room for 300; a failure that asks for no more room ends it.
  while (!complete && count > std::ssize(kinds)) {
    kinds.resize(count);
    objects.assign(count, 0);
    complete = StringUsage(hMap, id, kinds.data(), objects.data(), &count);
  }

  std::vector<StringUse> uses;
  for (int i = 0; complete && i < count; ++i) {
    uses.push_back({static_cast<StringUsageKind>(kinds[i]), objects[i]});
  }
  return uses;
}

void StoreMapText(MapHandle hMap, StringId id, const std::string& text, std::string_view what,
                  const std::function<void(StringId)>& refer) {
  if (text.empty()) {
    // The owner must let go first, or its own reference would count as a use and the string would
    // never be freed.
    refer(0);
    if (id != 0 && GetStringUses(hMap, id).empty()) StringDelete(hMap, id);
  } else if (id == 0 || !StringSetString(hMap, id, text.c_str())) {
    const StringId added = AddMapString(hMap, text);
    refer(added);
    if (added == 0) ReportNoFreeString(what);
  }
}

}  // namespace quorvane
