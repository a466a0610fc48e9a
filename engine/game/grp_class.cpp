/*
 * Decodes a GRP picture into runs of opaque pixels. GRPLoad reads the headers, works out where
 * each frame's data ends, and gives each distinct stretch of data to a FrameDecoder, which unpacks
 * it row by row. Frames that share data share one decoded result, which Frame finds through an
 * index. One damaged frame makes the whole picture fail.
 */
#include "game/grp_class.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/byte_table.h"

namespace quorvane {
namespace {

struct PictureHeader {
  std::uint16_t FrameCount;
  std::uint16_t Width;
  std::uint16_t Height;
};

struct FrameHeader {
  std::uint8_t X;
  std::uint8_t Y;
  std::uint8_t Width;
  std::uint8_t Height;
  std::uint32_t DataOffset;
};

// A control byte from SkipBase up skips pixels, one above RepeatBase repeats the next byte, and any
// other copies bytes.
constexpr int SkipBase = 128;
// 64 itself still copies 64 bytes; 65 repeats the next byte once.
constexpr int RepeatBase = 64;

// Good for one frame, as Decode moves the collected runs out.
class FrameDecoder {
 public:
  FrameDecoder(const PictureHeader& picture, const FrameHeader& header)
      : picture_(picture), header_(header) {}

  std::optional<GRPFrame> Decode(ByteSpan data) {
    if (header_.Width == 0 || header_.Height == 0) return GRPFrame();
    // The data opens with a table of two-byte row offsets, and the first row follows it. The first
    // offset is thus the table's length: 20 means 10 rows.
    const std::size_t rowCount = ValueAt<std::uint16_t>(data, 0) / 2;
    const auto offsets = TableAt<std::uint16_t>(data, 0, rowCount);
    if (rowCount == 0 || !offsets) return std::nullopt;
    for (std::size_t row = 0; row < rowCount; ++row) {
      const std::size_t start = (*offsets)[row];
      // Where the next row reuses earlier data, the frame's width ends this one.
      const bool nextFollows = row + 1 < rowCount && (*offsets)[row + 1] >= start;
      const std::size_t end = nextFollows ? (*offsets)[row + 1] : data.size();
      if (start > end || end > data.size()) return std::nullopt;
      if (!DecodeRow(data.subspan(start, end - start), header_.Y + row)) return std::nullopt;
    }
    return std::move(frame_);
  }

 private:
  // Example: 130, 67, 5, 2, 8, 9 skips two pixels, draws colour 5 three times, then copies 8 and
  // 9, ending at x = 7. Bytes left after the full width are ignored.
  bool DecodeRow(ByteSpan row, int y) {
    for (int x = 0; !row.empty() && x < header_.Width;) {
      const int control = row.front();
      row = row.subspan(1);
      if (control >= SkipBase) {
        x += control - SkipBase;
        continue;
      }
      const bool repeats = control > RepeatBase;
      const int length = repeats ? control - RepeatBase : control;
      const std::size_t used = repeats ? 1 : length;
      // Checked before any pixel is added, so neither the row's bytes nor the frame's width is
      // overrun.
      if (used > row.size() || x + length > header_.Width) return false;
      for (int i = 0; i < length; ++i) AddPixel(header_.X + x++, y, row[repeats ? 0 : i]);
      row = row.subspan(used);
    }
    return true;
  }

  void AddPixel(std::uint16_t x, std::uint16_t y, std::uint8_t color) {
    // Pixels outside the picture are dropped without failing the frame.
    if (x >= picture_.Width || y >= picture_.Height) return;
    auto& runs = frame_.Runs;
    // A run grows only with the next pixel of the same row. Without the test of Y, a row starting
    // in the column where the last one stopped would be joined to it.
    if (runs.empty() || runs.back().Y != y || runs.back().X + runs.back().Length != x) {
      runs.push_back({x, y, 0});
    }
    ++runs.back().Length;
    frame_.Colors.push_back(color);
  }

  PictureHeader picture_;
  FrameHeader header_;
  GRPFrame frame_;
};

}  // namespace

std::optional<GRPClass> GRPClass::GRPLoad(ByteSpan data) {
  const auto header = ValueAt<PictureHeader>(data, 0);
  if (header.FrameCount == 0) return std::nullopt;
  const auto frames = TableAt<FrameHeader>(data, sizeof(PictureHeader), header.FrameCount);
  if (!frames) return std::nullopt;

  // A frame ends where the next data in the file starts. That need not be the next frame's, which
  // may repeat an earlier one.
  std::set<std::size_t> starts;
  for (const FrameHeader& frame : *frames) starts.insert(frame.DataOffset);
  // The greatest start is within the data, so all the others are too, and the cuts below stay in
  // range.
  if (*starts.rbegin() > data.size()) return std::nullopt;

  GRPClass picture;
  picture.width_ = header.Width;
  picture.height_ = header.Height;
  std::map<std::size_t, std::size_t> decoded;  // By data offset.
  for (const FrameHeader& frame : *frames) {
    // The size is taken before the insertion, so it is the index that the new frame will get.
    // Offsets 100, 200, 100 give the indexes 0, 1, 0 and two distinct frames.
    const auto [entry, isNew] = decoded.emplace(frame.DataOffset, decoded.size());
    picture.frames_.push_back(entry->second);
    if (!isNew) continue;
    const auto next = starts.upper_bound(frame.DataOffset);
    const ByteSpan upToNext = next == starts.end() ? data : data.first(*next);
    auto pixels = FrameDecoder(header, frame).Decode(upToNext.subspan(frame.DataOffset));
    if (!pixels) return std::nullopt;
    picture.distinctFrames_.push_back(std::move(*pixels));
  }
  return picture;
}

const GRPFrame* GRPClass::Frame(int number) const {
  const std::size_t* index = EntryOf(frames_, number);
  return index ? &distinctFrames_[*index] : nullptr;
}

}  // namespace quorvane
