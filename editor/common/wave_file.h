// Reading the uncompressed wave files that the game plays.
#pragma once

#include <optional>

#include "platform/files.h"

namespace quorvane {

struct Wave {
  int Channels;
  int SampleRate;
  std::vector<std::int16_t> Samples;  // Of each channel in turn.
};

// Nothing for a compressed or damaged file. One that is merely cut short gives what it has.
std::optional<Wave> ParseWave(ByteSpan file);

}  // namespace quorvane
