// Turning an editor's texts back into a record.
//
// The text cannot say everything that a record holds: flags, unnamed locations, which of two
// namesakes is meant. So a compile starts from the stored record, whose entries it pairs with the
// statements as a comparison of the two texts line by line does, each entry with one statement at
// most. A statement that is unchanged keeps its entry wherever it now stands, and an edited one
// keeps the values behind the arguments that still read the same. One edited in the place of an
// entry of the same function also keeps the rest of that entry: its flags and the fields that no
// parameter is bound to. A second copy of a line keeps only what its text shows.
//
// Conditions that read exactly "Briefing();" make every action a briefing action, even one whose
// text was printed as a trigger action and left as it was.
#pragma once

#include <optional>
#include <string_view>

#include "triggers/language/arguments.h"

namespace quorvane {

// Each answers `stored` with new conditions and actions, and adds new strings to the map. At the
// first fault it shows a message, answers nothing and leaves the map as it was.
std::optional<TriggerRecord> ParseTrigger(const Vocabulary& vocabulary, std::string_view conditions,
                                          std::string_view actions, const TriggerRecord& stored);
// A record that does not start with the briefing condition yet is given it as its only one.
std::optional<TriggerRecord> ParseBriefing(const Vocabulary& vocabulary, std::string_view actions,
                                           const TriggerRecord& stored);

}  // namespace quorvane
