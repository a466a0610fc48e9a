/*
 * Serves triggers and briefings with the same MapClass methods. What sets the two apart is the
 * pointer to a member of Scenario, Triggers or Briefings, which each call but TriggerGetSummary
 * passes ahead of its own arguments. Both kinds therefore share TriggerRecord, and a change to one
 * of the shared methods affects both.
 */
#include "api/forward.h"
#include "quorvane/engine.h"

namespace quorvane {

std::int32_t GetTrigger(MapHandle hMap, std::int32_t index, TriggerRecord* out) {
  // An index counts within the list named here, so index 3 given to GetTrigger and to GetBriefing
  // asks for entries of two different lists.
  return Forward(hMap, &MapClass::GetTrigger, &Scenario::Triggers, index, out);
}

std::int32_t SetTrigger(MapHandle hMap, std::int32_t index, const TriggerRecord* in) {
  return Forward(hMap, &MapClass::SetTrigger, &Scenario::Triggers, index, in);
}

std::int32_t TriggerAdd(MapHandle hMap, std::int32_t* outIndex) {
  return Forward(hMap, &MapClass::TriggerAdd, &Scenario::Triggers, outIndex);
}

std::int32_t TriggerCopy(MapHandle hMap, std::int32_t source, std::int32_t* outIndex) {
  return Forward(hMap, &MapClass::TriggerCopy, &Scenario::Triggers, source, outIndex);
}

std::int32_t TriggerDelete(MapHandle hMap, std::int32_t index) {
  return Forward(hMap, &MapClass::TriggerDelete, &Scenario::Triggers, index);
}

std::int32_t TriggerCountByPlayer(MapHandle hMap, std::int32_t* outCounts) {
  // No array length is passed, so outCounts must have room for all the counts that the method
  // writes.
  return Forward(hMap, &MapClass::TriggerCountByPlayer, &Scenario::Triggers, outCounts);
}

std::int32_t TriggerListForPlayer(MapHandle hMap, PlayerSlot slot, std::int32_t* outIndexes) {
  return Forward(hMap, &MapClass::TriggerListForPlayer, &Scenario::Triggers, slot, outIndexes);
}

std::int32_t TriggerGetSummary(MapHandle hMap, std::int32_t index, StringId* outString) {
  // No list is passed, and briefings have no such call.
  return Forward(hMap, &MapClass::TriggerGetSummary, index, outString);
}

std::int32_t GetBriefing(MapHandle hMap, std::int32_t index, TriggerRecord* out) {
  // The trigger method again, pointed at the other list; a wrong member pointer here would compile
  // and quietly work on triggers.
  return Forward(hMap, &MapClass::GetTrigger, &Scenario::Briefings, index, out);
}

std::int32_t SetBriefing(MapHandle hMap, std::int32_t index, const TriggerRecord* in) {
  return Forward(hMap, &MapClass::SetTrigger, &Scenario::Briefings, index, in);
}

std::int32_t BriefingAdd(MapHandle hMap, std::int32_t* outIndex) {
  return Forward(hMap, &MapClass::TriggerAdd, &Scenario::Briefings, outIndex);
}

std::int32_t BriefingCopy(MapHandle hMap, std::int32_t source, std::int32_t* outIndex) {
  return Forward(hMap, &MapClass::TriggerCopy, &Scenario::Briefings, source, outIndex);
}

std::int32_t BriefingDelete(MapHandle hMap, std::int32_t index) {
  return Forward(hMap, &MapClass::TriggerDelete, &Scenario::Briefings, index);
}

std::int32_t BriefingCountByPlayer(MapHandle hMap, std::int32_t* outCounts) {
  return Forward(hMap, &MapClass::TriggerCountByPlayer, &Scenario::Briefings, outCounts);
}

std::int32_t BriefingListForPlayer(MapHandle hMap, PlayerSlot slot, std::int32_t* outIndexes) {
  // As with triggers, the caller cannot say how much room outIndexes has.
  return Forward(hMap, &MapClass::TriggerListForPlayer, &Scenario::Briefings, slot, outIndexes);
}

}  // namespace quorvane
