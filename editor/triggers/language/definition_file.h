// Reading the files that define the language's functions. A definition looks like this:
//
//   Action SetSwitch(switch Switch, switchaction State)
//   {
//     Action(0, 0, 0, 0, 0, Switch, 0, 13, State, 0);
//   }
//
// A parameter fills the field at whose position the call names it; other arguments mean nothing.
// The order of the definitions gives their type numbers. Lines are indented with tabs only.
#pragma once

#include <string_view>

#include "triggers/language/definitions.h"

namespace quorvane {

// Fills one table from a file of the data folder. A fault stops the reading and leaves the earlier
// definitions in place; faults of syntax are reported.
bool LoadDefinitions(Definitions& definitions, std::string_view listName, StatementKind kind);

// Reads all three files, whatever becomes of each.
Definitions LoadAllDefinitions();

}  // namespace quorvane
