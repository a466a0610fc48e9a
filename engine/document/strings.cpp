/*
 * Gives access to the map's strings by number. StringGetString also writes a closing zero, so its
 * buffer needs one byte more than StringLength reports.
 */
#include <algorithm>

#include "document/map_class.h"

namespace quorvane {

bool MapClass::StringLength(StringId id, std::int32_t* outLength) const {
  if (!scenario_.Strings.Holds(id)) return false;
  *outLength = static_cast<std::int32_t>(scenario_.Strings.Text(id).size());
  return true;
}

bool MapClass::StringGetString(StringId id, char* outText) const {
  if (!scenario_.Strings.Holds(id)) return false;
  *std::ranges::copy(scenario_.Strings.Text(id), outText).out = '\0';
  return true;
}

bool MapClass::StringSetString(StringId id, const char* text) {
  return scenario_.Strings.Set(id, text);
}

bool MapClass::StringDelete(StringId id) { return scenario_.Strings.Set(id, ""); }

// On entry *count is the room in both arrays, on return the number of uses. With room for 2 and 5
// uses, two are written, *count becomes 5 and the answer is false. An entry of outRefs stays
// untouched where a use has no reference.
bool MapClass::StringUsage(StringId id, std::int32_t* outKinds, std::int32_t* outRefs,
                           std::int32_t* count) {
  if (*count < 0) return false;
  const std::size_t room = *count;
  if (!actionUses_) actionUses_ = GatherActionUses(scenario_);
  const std::vector<StringUse> uses = ListUses(scenario_, *actionUses_, id);
  for (std::size_t i = 0; i < std::min(uses.size(), room); ++i) {
    outKinds[i] = uses[i].Kind;
    if (const auto reference = uses[i].Reference) outRefs[i] = *reference;
  }
  *count = static_cast<std::int32_t>(uses.size());
  return uses.size() <= room;
}

}  // namespace quorvane
