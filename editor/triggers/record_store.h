// The engine keeps triggers and briefings alike, behind two sets of functions.
#pragma once

#include "quorvane/engine.h"

namespace quorvane {

// A table of functions through which RecordList and RecordEditor serve either kind of record
// without asking which it is. The types come from the trigger functions, so a briefing function
// with a different signature would not compile.
struct RecordStore {
  const char* Noun;
  decltype(&GetTrigger) Get;
  decltype(&SetTrigger) Set;
  decltype(&TriggerAdd) Add;
  decltype(&TriggerCopy) Copy;
  decltype(&TriggerDelete) Delete;
  decltype(&TriggerCountByPlayer) CountByPlayer;
  decltype(&TriggerListForPlayer) ListForPlayer;
};

inline constexpr RecordStore TriggerStore = {
    "trigger",   GetTrigger,    SetTrigger,           TriggerAdd,
    TriggerCopy, TriggerDelete, TriggerCountByPlayer, TriggerListForPlayer};

// Values are matched to members by position, so both tables must follow the order above.
inline constexpr RecordStore BriefingStore = {
    "briefing",   GetBriefing,    SetBriefing,           BriefingAdd,
    BriefingCopy, BriefingDelete, BriefingCountByPlayer, BriefingListForPlayer};

}  // namespace quorvane
