// Wave files made to measure, sound or damaged.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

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

// Samples that are never silence and never the same for long, so that a sound that is cut short,
// misread or not played at all cannot pass for them. Only the `significant` bits are set.
inline std::vector<std::int16_t> Signal(std::size_t count, std::uint16_t significant = 0xFFFF) {
  std::vector<std::int16_t> samples(count);
  const auto lowest = static_cast<std::uint16_t>(significant & -significant);
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto noise = static_cast<std::uint16_t>((i * 2654435761U) >> 16);
    samples[i] = static_cast<std::int16_t>((noise & significant) | lowest);
  }
  return samples;
}

inline std::string BytesOf(const std::vector<std::int16_t>& samples) {
  std::string bytes(samples.size() * sizeof samples[0], '\0');
  std::memcpy(bytes.data(), samples.data(), bytes.size());
  return bytes;
}

}  // namespace quorvane
