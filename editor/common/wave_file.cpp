#include "common/wave_file.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace quorvane {
namespace {

constexpr std::size_t TagSize = 4;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FileHeaderSize = ChunkHeaderSize + TagSize;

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

struct Chunk {
  ByteSpan Bytes;  // Of one that runs past the end, what is there.
  bool Cut;
};

std::optional<Chunk> FindChunk(ByteSpan file, std::string_view tag) {
  for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
    const ByteSpan rest = file.subspan(at + ChunkHeaderSize);
    const std::uint32_t declared = ReadAt<std::uint32_t>(file, at + TagSize);
    const auto size = std::min<std::size_t>(declared, rest.size());
    if (AsText(file.subspan(at, TagSize)) == tag) return Chunk{rest.first(size), size < declared};
    at += ChunkHeaderSize + size + size % 2;
  }
  return std::nullopt;
}

// Each sample lies in a container of whole bytes, as many as its bits need, or up to four.
constexpr std::size_t WidestContainer = 4;

std::string Counted(int count, const std::string& what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// Empty when the format can be played.
std::string FaultOf(const Format& format) {
  if (format.Encoding != Pcm) return "it is not an uncompressed wave file";
  if (format.Channels < 1) return "it has no channels";
  if (format.Channels > MostChannels) {
    return "it has more than " + std::to_string(MostChannels) + " channels";
  }
  if (format.SampleRate < LeastSampleRate || format.SampleRate > MostSampleRate) {
    return "its sample rate of " + std::to_string(format.SampleRate) + " Hz is out of range";
  }
  if (format.BitsPerSample < CHAR_BIT) {
    return "its samples have " + std::to_string(format.BitsPerSample) + " bits";
  }
  const std::size_t needed = (format.BitsPerSample + CHAR_BIT - 1) / CHAR_BIT;
  const std::size_t container = format.BytesPerFrame / format.Channels;
  if (format.BytesPerFrame % format.Channels != 0 || container < needed ||
      container > std::max(needed, WidestContainer)) {
    return "its frames of " + Counted(format.BytesPerFrame, "byte") + " do not fit " +
           Counted(format.Channels, "channel") + " of " + std::to_string(format.BitsPerSample) +
           " bits";
  }
  return {};
}

// Samples of one byte are unsigned. Of wider ones, the top two bytes are kept: the format puts a
// sample's bits at the top of its container, so one of 12 bits plays as 16 bits do.
std::int16_t Narrow(ByteSpan sample) {
  if (sample.size() == 1) return static_cast<std::int16_t>((sample[0] - 128) * 256);
  return ReadAt<std::int16_t>(sample, sample.size() - sizeof(std::int16_t));
}

}  // namespace

std::optional<Wave> ParseWave(ByteSpan file, std::string* fault) {
  const auto refuse = [fault](std::string why) {
    if (fault) *fault = std::move(why);
    return std::nullopt;
  };
  if (file.empty()) return refuse("the file is empty");
  if (!AsText(file).starts_with("RIFF")) return refuse("it is not a wave file");
  // The header and each chunk tell their length, so a missing part can be told from a cut one.
  const bool cut = file.size() < FileHeaderSize ||
                   ReadAt<std::uint32_t>(file, TagSize) > file.size() - ChunkHeaderSize;
  const auto missing = [cut, &refuse](const std::optional<Chunk>& chunk, std::string why) {
    return refuse(cut || (chunk && chunk->Cut) ? "it is cut short" : std::move(why));
  };

  const std::optional<Chunk> formatChunk = FindChunk(file, "fmt ");
  if (!formatChunk || formatChunk->Bytes.size() < sizeof(Format)) {
    return missing(formatChunk, "it has no format");
  }
  auto format = ReadAt<Format>(formatChunk->Bytes, 0);
  if (format.Encoding == Extensible) {
    format.Encoding = ReadAt<std::uint16_t>(formatChunk->Bytes, SubFormatOffset);
  }
  if (std::string why = FaultOf(format); !why.empty()) return refuse(std::move(why));

  const std::size_t sampleSize = format.BytesPerFrame / format.Channels;
  const std::optional<Chunk> dataChunk = FindChunk(file, "data");
  const ByteSpan data = dataChunk ? dataChunk->Bytes : ByteSpan();
  Wave wave{format.Channels, format.SampleRate};
  wave.Samples.resize(data.size() / sampleSize / format.Channels * format.Channels);
  if (wave.Samples.empty()) return missing(dataChunk, "it has no sound data");
  for (std::size_t i = 0; i < wave.Samples.size(); ++i) {
    wave.Samples[i] = Narrow(data.subspan(i * sampleSize, sampleSize));
  }
  return wave;
}

}  // namespace quorvane
