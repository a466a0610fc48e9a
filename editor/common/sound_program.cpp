/*
 * Checks the header of a sound message, and packs a wave into such a message for the sound
 * program.
 */
#include "common/sound_program.h"

#include <cstring>

namespace quorvane {

bool IsPlayable(const SoundHeader& header) {
  // The channels are checked first, so the remainder below cannot divide by zero. Seven samples in
  // two channels are refused, as the last frame would be incomplete.
  return header.Channels >= 1 && header.Channels <= MostChannels &&
         header.SampleRate >= LeastSampleRate && header.SampleRate <= MostSampleRate &&
         header.SampleCount % static_cast<std::uint32_t>(header.Channels) == 0;
}

Bytes SoundMessage(const Wave& wave) {
  const SoundHeader header{wave.Channels, wave.SampleRate,
                           static_cast<std::uint32_t>(wave.Samples.size())};
  const std::size_t samplesSize = std::span(wave.Samples).size_bytes();
  Bytes message(sizeof header + samplesSize);
  std::memcpy(message.data(), &header, sizeof header);
  std::memcpy(message.data() + sizeof header, wave.Samples.data(), samplesSize);
  return message;
}

}  // namespace quorvane
