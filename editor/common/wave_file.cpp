#include "common/wave_file.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace quorvane {
namespace {

constexpr std::size_t TagSize = 4;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FileHeaderSize = ChunkHeaderSize + TagSize;

// Maps are other people's files, and Qt divides by zero at a rate of a few samples a second.
constexpr int LeastSampleRate = 1000;
constexpr int MostSampleRate = 192'000;
constexpr int MostChannels = 8;

enum Encoding : std::uint16_t { Pcm = 1, Extensible = 0xFFFE };
// Where an extensible format names its true encoding.
constexpr std::size_t SubFormatOffset = 24;

struct Format {
  std::uint16_t Encoding;
  std::uint16_t Channels;
  std::int32_t SampleRate;
  std::uint32_t BytesPerSecond;
  std::uint16_t BytesPerFrame;
  std::uint16_t BitsPerSample;
};
static_assert(sizeof(Format) == 16);

// All zero when it does not lie within the bytes.
template <typename T>
T ReadAt(ByteSpan bytes, std::size_t offset) {
  T value{};
  if (offset + sizeof value <= bytes.size()) std::memcpy(&value, &bytes[offset], sizeof value);
  return value;
}

// Empty when there is none.
ByteSpan FindChunk(ByteSpan file, std::string_view tag) {
  for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
    const ByteSpan rest = file.subspan(at + ChunkHeaderSize);
    const auto size = std::min<std::size_t>(ReadAt<std::uint32_t>(file, at + TagSize), rest.size());
    if (AsText(file.subspan(at, TagSize)) == tag) return rest.first(size);
    at += ChunkHeaderSize + size + size % 2;
  }
  return {};
}

bool IsPlayable(const Format& format) {
  return format.Encoding == Pcm && format.BitsPerSample >= CHAR_BIT && format.Channels >= 1 &&
         format.Channels <= MostChannels && format.SampleRate >= LeastSampleRate &&
         format.SampleRate <= MostSampleRate;
}

// Samples of one byte are unsigned. Of wider ones, the top two bytes are kept.
std::int16_t Narrow(ByteSpan sample) {
  if (sample.size() == 1) return static_cast<std::int16_t>((sample[0] - 128) * 256);
  return ReadAt<std::int16_t>(sample, sample.size() - sizeof(std::int16_t));
}

}  // namespace

std::optional<Wave> ParseWave(ByteSpan file) {
  if (!AsText(file).starts_with("RIFF")) return std::nullopt;
  const ByteSpan formatChunk = FindChunk(file, "fmt ");
  auto format = ReadAt<Format>(formatChunk, 0);
  if (format.Encoding == Extensible) {
    format.Encoding = ReadAt<std::uint16_t>(formatChunk, SubFormatOffset);
  }
  if (!IsPlayable(format)) return std::nullopt;

  const std::size_t sampleSize = format.BitsPerSample / CHAR_BIT;
  const ByteSpan data = FindChunk(file, "data");
  Wave wave{format.Channels, format.SampleRate};
  wave.Samples.resize(data.size() / sampleSize / format.Channels * format.Channels);
  for (std::size_t i = 0; i < wave.Samples.size(); ++i) {
    wave.Samples[i] = Narrow(data.subspan(i * sampleSize, sampleSize));
  }
  return wave;
}

}  // namespace quorvane
