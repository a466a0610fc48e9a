/*
 * Keeps a brush as a grid of cells, row after row, each with a value in tiles_ and a mode at the
 * same index in modes_. Reset sizes both vectors together, and Create, Capture and Resize go
 * through it. Render draws the grid on an image and Draw stamps it on a map, both after working
 * out which cells can be hit. A brush file is a plain run of records, each a header with the raw
 * cells behind it.
 */
#include "main/brushes/brush.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "common/code_page.h"
#include "main/map_size.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

constexpr std::size_t NameSize = 32;
constexpr std::size_t BytesPerCell = 2 * sizeof(std::int32_t);

// The values of all cells follow it, and then their modes.
struct RecordHeader {
  std::array<char, NameSize> Name;  // Padded with spaces.
  std::int32_t Width;
  std::int32_t Height;
};
// Headers are copied to and from the file as raw memory, so there must be no gaps: 32 + 4 + 4
// bytes.
static_assert(sizeof(RecordHeader) == 40);

template <typename T>
void Append(Bytes& file, std::span<T> items) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(items.data());
  file.insert(file.end(), first, first + items.size_bytes());
}

// The caller has to make sure that enough bytes are left.
template <typename T>
void Take(ByteSpan& file, std::span<T> items) {
  std::memcpy(items.data(), file.data(), items.size_bytes());
  file = file.subspan(items.size_bytes());
}

// Never cuts a two-byte character in half.
std::string FittedName(const std::string& name) {
  // The first cut spares the loop a long name. Of 20 characters that take two bytes each, 40 in
  // all, the loop chops four and leaves 16.
  QString text = DecodeMapText(name).left(NameSize);
  while (EncodeMapText(text).size() > NameSize) text.chop(1);
  return EncodeMapText(text);
}

std::string_view WithoutPadding(std::string_view name) {
  while (name.starts_with(' ')) name.remove_prefix(1);
  while (name.ends_with(' ')) name.remove_suffix(1);
  return name;
}

void RenderCell(MapHandle hMap, ImageContext& context, QPoint corner, TileId value, int mode) {
  const Box square = BoxAt(corner, {TileSize, TileSize});
  if (mode == EmptyCell) {
    context.Fill(square, Qt::white);
    context.Text("T", square);
  } else if (mode == BlockTile) {
    TerrainDrawTile(hMap, &context, corner.x(), corner.y(), value);
  } else if (mode == BlockTerrain) {
    // The value is the number of a group here, and the group's first tile stands for it.
    TerrainDrawTile(hMap, &context, corner.x(), corner.y(), value * TilesPerGroup);
    context.Text("R", square);
  }
}

}  // namespace

void BRSH::Reset(int width, int height) {
  brushWidth_ = std::max(width, 1);
  brushHeight_ = std::max(height, 1);
  // The index of the row after the last is the number of cells, as 6 for a brush of 3 by 2. The
  // size must be set before this.
  tiles_.assign(IndexOf(0, brushHeight_), 0);
  modes_.assign(tiles_.size(), BlockTile);
}

void BRSH::Create(std::string name, int width, int height) {
  Name = std::move(name);
  InUse = true;
  Reset(width, height);
}

void BRSH::Capture(MapHandle hMap, int left, int top, int right, int bottom) {
  // Columns 5 and 2 give a width of 3, for columns 2, 3 and 4. Equal sides give 0, which Reset
  // raises to 1.
  Reset(std::abs(right - left), std::abs(bottom - top));
  const QPoint first(std::min(left, right), std::min(top, bottom));
  for (int y = 0; y < brushHeight_; ++y) {
    for (int x = 0; x < brushWidth_; ++x) {
      TerrainGetTile(hMap, first.x() + x, first.y() + y, &tiles_[IndexOf(x, y)]);
    }
  }
}

void BRSH::SetTile(int x, int y, std::int32_t value, std::int32_t mode) {
  if (x < 0 || y < 0 || x >= brushWidth_ || y >= brushHeight_) return;
  tiles_[IndexOf(x, y)] = value;
  modes_[IndexOf(x, y)] = mode;
}

void BRSH::Render(MapHandle hMap, ImageContext& context, int left, int top) const {
  // The image in pixels of the brush. With a left of -2 * TileSize it starts at column 2.
  const QRect image(QPoint(-left, -top), context.Size());
  const QRect shown = QRect(QPoint(image.left() / TileSize, image.top() / TileSize),
                            QPoint(image.right() / TileSize, image.bottom() / TileSize)) &
                      QRect(QPoint(), GetDimensions());
  for (int y = shown.top(); y <= shown.bottom(); ++y) {
    for (int x = shown.left(); x <= shown.right(); ++x) {
      RenderCell(hMap, context, {left + x * TileSize, top + y * TileSize}, tiles_[IndexOf(x, y)],
                 modes_[IndexOf(x, y)]);
    }
  }
}

void BRSH::Resize(int width, int height) {
  // Reset wipes the cells, so they are put back from a copy. SetTile drops those that lie outside
  // the new size.
  const BRSH old = *this;
  Reset(width, height);
  for (int y = 0; y < old.brushHeight_; ++y) {
    for (int x = 0; x < old.brushWidth_; ++x) {
      SetTile(x, y, old.tiles_[old.IndexOf(x, y)], old.modes_[old.IndexOf(x, y)]);
    }
  }
}

void BRSH::Draw(MapHandle hMap, int col, int row) const {
  // The engine would move a cell that lies left of the map, or above it, onto the map.
  const QRect onMap = QRect(QPoint(-col, -row), SizeOfMap(hMap)) & QRect(QPoint(), GetDimensions());
  // With a col of -2, a brush 5 wide starts at x = 2, which lands on map column 0.
  for (int y = onMap.top(); y <= onMap.bottom(); ++y) {
    for (int x = onMap.left(); x <= onMap.right(); ++x) {
      const std::size_t cell = IndexOf(x, y);
      if (modes_[cell] == EmptyCell) continue;
      TerrainBrushBlock(hMap, col + x, row + y, 1, 1, tiles_[cell], modes_[cell], 0);
    }
  }
}

void BRSH::FileWrite(Bytes& file) const {
  if (!InUse) return;
  RecordHeader header{{}, brushWidth_, brushHeight_};
  header.Name.fill(' ');
  std::ranges::copy(FittedName(Name), header.Name.begin());
  Append(file, std::span(&header, 1));
  Append(file, std::span(tiles_));
  Append(file, std::span(modes_));
}

bool BRSH::FileRead(ByteSpan& file) {
  RecordHeader header{};
  if (file.size() < sizeof header) return false;
  Take(file, std::span(&header, 1));
  if (header.Width < 1 || header.Height < 1) return false;
  const std::uint64_t cells = static_cast<std::uint64_t>(header.Width) * header.Height;
  // Checked before Create, so a size that the file cannot back allocates nothing and leaves the
  // brush as it was. Dividing the file's size avoids a product that could overflow.
  if (cells > file.size() / BytesPerCell) return false;

  Create(std::string(WithoutPadding({header.Name.data(), NameSize})), header.Width, header.Height);
  Take(file, std::span(tiles_));
  Take(file, std::span(modes_));
  return true;
}

Bytes WriteBrushFile(const std::vector<BRSH>& brushes) {
  Bytes file;
  // Unused brushes write nothing, so the others can have lower indices when they are read back.
  for (const BRSH& brush : brushes) brush.FileWrite(file);
  return file;
}

std::optional<std::vector<BRSH>> ReadBrushFile(ByteSpan file) {
  std::vector<BRSH> brushes;
  while (!file.empty()) {
    // A good record takes at least 48 bytes off the front, so the loop ends. An empty file gives
    // an empty list, not a failure.
    if (!brushes.emplace_back().FileRead(file)) return std::nullopt;
  }
  return brushes;
}

}  // namespace quorvane
