// The real sound program, for tests that play through it where no sound server can be reached.
#pragma once

#include "platform/files.h"

namespace quorvane {

Path SoundProgram();

}  // namespace quorvane
