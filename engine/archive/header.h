// Vetting an archive's header, which StormLib takes on trust.
#pragma once

#include "platform/files.h"

namespace quorvane {

// Whether the file has a header, read as the game reads it, that will neither crash nor stall
// StormLib. It may be false in all the harmless ways that protected maps are.
bool HasSafeHeader(const Path& path);

}  // namespace quorvane
