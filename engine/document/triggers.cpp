/*
 * Reads and edits the trigger lists of a map, where the TriggerList argument selects the
 * scenario's member to work on. Whatever changes a list also resets actionUses_, the gathered
 * string uses of actions that StringUsage fills again on demand; a new edit that forgets this
 * would leave it with stale uses.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "document/map_class.h"

namespace quorvane {
namespace {

// Unlike the other lists, these fill their highest free slot first.
std::optional<int> SlotForNew(const ObjectList<TriggerRecord>& list) {
  // With slots 0 to 4, of which 1 and 3 are free, this gives 3. Only if none of them is free does
  // the list choose, and no slot at all makes TriggerAdd fail.
  for (int slot = list.Count() - 1; slot >= 0; --slot) {
    if (list.IsFree(slot)) return slot;
  }
  return list.FirstFreeSlot();
}

bool RunsFor(const TriggerRecord& trigger, PlayerSlot slot) { return trigger.Players[slot] == 1; }

}  // namespace

bool MapClass::GetTrigger(TriggerList which, int index, TriggerRecord* out) const {
  const auto& list = scenario_.*which;
  if (!list.Holds(index)) return false;
  *out = list[index];
  return true;
}

bool MapClass::SetTrigger(TriggerList which, int index, const TriggerRecord* in) {
  auto& list = scenario_.*which;
  if (!list.Holds(index)) return false;
  list[index] = *in;
  actionUses_.reset();
  return true;
}

bool MapClass::TriggerAdd(TriggerList which, std::int32_t* outIndex) {
  auto& list = scenario_.*which;
  const auto slot = SlotForNew(list);
  if (!slot) return false;
  list.Put(*slot, {});
  actionUses_.reset();
  *outIndex = *slot;
  return true;
}

// The source is copied to a local record before the list gains a trigger, so it does not matter if
// adding moves the records. The copy uses the same string numbers as the source.
bool MapClass::TriggerCopy(TriggerList which, int source, std::int32_t* outIndex) {
  TriggerRecord copy{};
  return GetTrigger(which, source, &copy) && TriggerAdd(which, outIndex) &&
         SetTrigger(which, *outIndex, &copy);
}

void MapClass::TriggerDelete(TriggerList which, int index) {
  auto& list = scenario_.*which;
  // The string numbers in a free slot may belong to other texts by now.
  if (!list.Holds(index) || list.IsFree(index)) return;
  // The slot is freed first so that the trigger's own uses no longer keep its strings alive. Its
  // record is still read below, so freeing must not clear it.
  list.SetState(index, ObjectState::Free);
  actionUses_.reset();

  std::vector<StringId> strings;
  for (const TriggerAction& action : list[index].Actions) {
    strings.push_back(static_cast<StringId>(action.String));
    strings.push_back(static_cast<StringId>(action.WavString));
  }
  EmptyUnusedStrings(scenario_, strings);
}

void MapClass::TriggerCountByPlayer(TriggerList which, std::int32_t* outCounts) const {
  const auto& list = scenario_.*which;
  std::fill_n(outCounts, PlayerSlotCount, 0);
  for (const int index : list.UsedSlots()) {
    for (PlayerSlot slot = 0; slot < PlayerSlotCount; ++slot) {
      if (RunsFor(list[index], slot)) ++outCounts[slot];
    }
  }
}

// Writes as many indexes as TriggerCountByPlayer counts for the slot, so that count tells how
// large outIndexes must be.
bool MapClass::TriggerListForPlayer(TriggerList which, PlayerSlot slot,
                                    std::int32_t* outIndexes) const {
  if (!IsIndex(slot, PlayerSlotCount)) return false;
  const auto& list = scenario_.*which;
  std::ranges::copy_if(list.UsedSlots(), outIndexes,
                       [&](int index) { return RunsFor(list[index], slot); });
  return true;
}

// Takes the first comment action. A trigger without one still answers true and leaves *outString
// alone, so the caller should set it beforehand.
bool MapClass::TriggerGetSummary(int index, StringId* outString) const {
  if (!scenario_.Triggers.Holds(index)) return false;
  const auto& actions = scenario_.Triggers[index].Actions;
  const auto comment = std::ranges::find(actions, CommentAction, &TriggerAction::Type);
  if (comment != actions.end()) *outString = static_cast<StringId>(comment->String);
  return true;
}

}  // namespace quorvane
