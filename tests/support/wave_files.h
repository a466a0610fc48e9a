// Wave files made to measure, sound or damaged.
#pragma once

#include <cstdint>
#include <string>

namespace quorvane {

// A chunk of odd length comes first, and the samples are said to be longer than they are.
inline std::string WaveFile(int encoding, int channels, int rate, int bits,
                            const std::string& data) {
  const auto field = [](std::uint32_t value, int size) {
    return std::string(reinterpret_cast<const char*>(&value), size);
  };
  const std::string chunks = "WAVELIST" + field(1, 4) + "..fmt " + field(16, 4) +
                             field(encoding, 2) + field(channels, 2) + field(rate, 4) + "......" +
                             field(bits, 2) + "data" + field(~0U, 4) + data;
  return "RIFF" + field(chunks.size(), 4) + chunks;
}

}  // namespace quorvane
