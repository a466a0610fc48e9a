#include "driver/sound_program.h"

namespace quorvane {

Path SoundProgram() { return QUORVANE_SOUND_PROGRAM; }

}  // namespace quorvane
