// Vetting an archive before StormLib, which takes it on trust, gets to open it.
#pragma once

#include <string>
#include <vector>

#include "archive/raw_file.h"

namespace quorvane {

// Whether the file has a header and tables, read as the game reads them, that will neither crash
// nor stall StormLib. They may be false in all the harmless ways that those of protected maps are.
bool IsSafeToOpen(RawFile& file);

// Whether StormLib can change a copy of the file, which it must be safe to open, without harm. It
// writes a new member where the blocks of the old ones end, as they say, so every block must lie
// within the file; and it stops the process when one of these names leads to two blocks, or two of
// them to one, or when it adds a member by a name that it takes for another member's.
bool IsSafeToChange(RawFile& file, const std::vector<std::string>& names);

}  // namespace quorvane
