// The clock, the user's folders and the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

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

// Whether a process of this id runs here. One that is not ours to signal runs too.
bool ProcessRuns(int pid);

// Runs `work` in a copy of the process, and answers whether it crashed or hung there. It takes some
// milliseconds, and `work` must use no window. What it does to files is done for real.
bool CrashesInTrial(const std::function<void()>& work);

// Runs `work` in a copy of the process as CrashesInTrial does, and hands back what it answered
// there, so that the work need not be done again here. Answers nothing when it crashed, hung,
// answered nothing or more than `room` bytes. Where no copy can be made, `work` runs here.
std::optional<Bytes> ResultOfTrial(std::size_t room,
                                   const std::function<std::optional<Bytes>()>& work);

// Gives the memory that the process has freed back to the system, where the allocator keeps it.
void GiveBackFreedMemory();

}  // namespace quorvane
