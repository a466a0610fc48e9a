// What the editor and the program that plays its sounds agree on: the program's name, how a sound
// is handed to it, and how it ends.
#pragma once

#include <cstdint>

#include "common/wave_file.h"

namespace quorvane {

// It lies beside the editor's own program.
inline constexpr char SoundProgramName[] = "quorvane-sound";

// The program's standard input holds this header and then the samples, as a `Wave` holds them, in
// the machine's own byte order. The editor keeps it open for as long as the sound is to play.
struct SoundHeader {
  std::int32_t Channels;
  std::int32_t SampleRate;
  std::uint32_t SampleCount;
};

enum class SoundExit {
  Ended = 0,       // Played out, or its input closed: the editor stopped the sound, or is gone.
  Refused = 2,     // The header was damaged or cut short, and nothing was played.
  NoDevice = 3,    // No device would open.
  DeviceLost = 4,  // The stream broke before the sound was played out.
};

// Whether a header tells of a sound that the program can play. Its input comes from outside.
bool IsPlayable(const SoundHeader& header);

// What the editor writes to the program.
Bytes SoundMessage(const Wave& wave);

}  // namespace quorvane
