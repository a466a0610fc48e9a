// The start-up chime, and the tones that stand in for the game's sounds.
#pragma once

#include "formats/bytes.h"
#include "formats/edition.h"

namespace quorvane {

// startup.wav
Bytes MakeStartupSound();

// A short tone for every member that sounds.lst places in the edition's archive.
FileSet MakeGameSounds(const Path& sources, const Edition& edition);

}  // namespace quorvane
