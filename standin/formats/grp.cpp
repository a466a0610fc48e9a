/*
 * Encodes a picture as a GRP with one frame, packing each row on its own into skips, repeats and
 * literal runs.
 */
#include "formats/grp.h"

#include <algorithm>
#include <stdexcept>

#include "formats/bytes.h"

namespace quorvane {
namespace {

constexpr int MaxSide = 255;
// Keeps the codes apart: the longest repeat is 64 + 63 = 127, just below SkipCode.
constexpr std::size_t MaxRun = 63;
constexpr std::size_t ShortestRepeat = 3;
constexpr int RepeatCode = 64;
constexpr int SkipCode = 128;

// How often the first pixel stands in a row.
std::size_t RepeatLength(ByteSpan pixels) {
  std::size_t length = 1;
  while (length < std::min(pixels.size(), MaxRun) && pixels[length] == pixels[0]) ++length;
  return length;
}

// Stops before a 0 or a repeat worth its own code. Like RepeatLength, it needs at least one pixel.
std::size_t LiteralLength(ByteSpan pixels) {
  std::size_t length = 1;
  while (length < std::min(pixels.size(), MaxRun) && pixels[length] != 0 &&
         RepeatLength(pixels.subspan(length)) < ShortestRepeat) {
    ++length;
  }
  return length;
}

void EncodeRow(Bytes& bytes, ByteSpan row) {
  while (!row.empty()) {
    std::size_t length = RepeatLength(row);
    // The row 0 0 0 7 7 7 7 5 becomes 131, then 68 7, then 1 5.
    if (row[0] == 0) {
      bytes.push_back(SkipCode + length);
    } else if (length >= ShortestRepeat) {
      bytes.push_back(RepeatCode + length);
      bytes.push_back(row[0]);
    } else {
      length = LiteralLength(row);
      bytes.push_back(length);
      Append(bytes, row.first(length));
    }
    row = row.subspan(length);
  }
}

}  // namespace

Bytes EncodeGrp(const Raster<std::uint8_t>& picture) {
  const int width = picture.Width;
  const int height = picture.Height;
  if (width > MaxSide || height > MaxSide) throw std::runtime_error("a picture is too large");

  Bytes frame(2 * height);
  for (int y = 0; y < height; ++y) {
    // Row offsets count from the start of the frame, whose first bytes are this table.
    Store<std::uint16_t>(frame, 2 * y, frame.size());
    EncodeRow(frame, ByteSpan(picture.Pixels).subspan(y * width, width));
  }

  Bytes bytes;
  for (const int field : {1, width, height}) Append<std::uint16_t>(bytes, field);
  for (const int field : {0, 0, width, height}) bytes.push_back(field);
  // The frame starts right after this field, at 10 + 4 = 14.
  Append<std::uint32_t>(bytes, bytes.size() + sizeof(std::uint32_t));
  Append(bytes, frame);
  return bytes;
}

}  // namespace quorvane
