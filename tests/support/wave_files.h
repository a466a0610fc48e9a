// Wave files made to measure, sound or damaged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorvane {

// A chunk of odd length comes first, and the samples are said to be longer than they are. Each
// frame holds a container of whole bytes for each channel, unless `frameSize` says otherwise.
inline std::string WaveFile(int encoding, int channels, int rate, int bits, const std::string& data,
                            std::optional<int> frameSize = {}) {
  const auto field = [](std::uint32_t value, int size) {
    return std::string(reinterpret_cast<const char*>(&value), size);
  };
  const int frame = frameSize.value_or(channels * ((bits + 7) / 8));
  const std::string chunks = "WAVELIST" + field(1, 4) + "..fmt " + field(16, 4) +
                             field(encoding, 2) + field(channels, 2) + field(rate, 4) +
                             field(rate * frame, 4) + field(frame, 2) + field(bits, 2) + "data" +
                             field(~0U, 4) + data;
  return "RIFF" + field(chunks.size(), 4) + chunks;
}

}  // namespace quorvane
