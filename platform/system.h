// The clock, the user's folders and the process.
#pragma once

#include <cstdint>

#include "platform/files.h"

namespace quorvane {

// Milliseconds since the system started, wrapping round.
std::uint32_t TickCount();

// Where the registry lives: $XDG_CONFIG_HOME/Quorvane. It may not exist yet.
Path ConfigFolder();

// Where traces go: $XDG_STATE_HOME/Quorvane. It may not exist yet.
Path StateFolder();

// Makes a write beyond the file-size limit fail like any other, instead of ending the process.
void SurviveFileSizeLimit();

}  // namespace quorvane
