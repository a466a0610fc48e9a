// Vetting an archive before StormLib, which takes it on trust, gets to open it.
#pragma once

#include "archive/raw_file.h"

namespace quorvane {

// Whether the file has a header and tables, read as the game reads them, that will neither crash
// nor stall StormLib. They may be false in all the harmless ways that those of protected maps are.
bool IsSafeToOpen(RawFile& file);

}  // namespace quorvane
