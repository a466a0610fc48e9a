// The real sound program, for tests that play through it where no sound server can be reached.
#pragma once

#include "platform/files.h"

namespace quorvane {

Path SoundProgram();

// The processes that this one has started and not yet seen end, such as sound programs.
int ChildProcesses();

// Handles events until there are none, and their ends have been heard; false after a generous time.
[[nodiscard]] bool WaitForChildProcesses();

}  // namespace quorvane
