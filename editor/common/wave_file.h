// Reading the uncompressed wave files that the game plays.
#pragma once

#include <optional>
#include <string>

#include "platform/files.h"

namespace quorvane {

// What a sound may have to be played. Maps are other people's files, and Qt divides by zero at a
// rate of a few samples a second.
inline constexpr int LeastSampleRate = 1000;
inline constexpr int MostSampleRate = 192'000;
inline constexpr int MostChannels = 8;

struct Wave {
  int Channels;
  int SampleRate;
  std::vector<std::int16_t> Samples;  // Of each channel in turn.
};

// Nothing for a compressed or damaged file, and then `fault` says why in a few words, as "it has
// no channels". One whose samples are merely cut short gives what it has.
std::optional<Wave> ParseWave(ByteSpan file, std::string* fault = nullptr);

}  // namespace quorvane
