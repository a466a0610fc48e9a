// A custom terrain brush, and the file that brushes are kept in.
#pragma once

#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "common/image_context.h"
#include "platform/files.h"
#include "quorvane/records.h"

namespace quorvane {

// A cell's mode is a BlockMode, or this: the map keeps its own tile there.
inline constexpr std::int32_t EmptyCell = -1;

// Whatever size is asked for, a brush has at least one cell. A new cell holds the exact tile 0.
class BRSH {
 public:
  std::string Name;  // In the map's code page.
  bool InUse = false;

  void Create(std::string name, int width, int height);
  // In tiles, in either order. The larger column and row lie outside the brush.
  void Capture(MapHandle hMap, int left, int top, int right, int bottom);
  // Ignores a cell outside the brush.
  void SetTile(int x, int y, std::int32_t value, std::int32_t mode);
  // Takes time only for the cells that fall on the image.
  void Render(MapHandle hMap, ImageContext& context, int left, int top) const;
  QSize GetDimensions() const { return {brushWidth_, brushHeight_}; }
  void Resize(int width, int height);
  // Stamps the cells that fall on the map, each as an undo step of its own.
  void Draw(MapHandle hMap, int col, int row) const;

  // Appends one record, if the brush is in use.
  void FileWrite(Bytes& file) const;
  // Takes one record off the front. False, with the brush unchanged, when the record is damaged.
  [[nodiscard]] bool FileRead(ByteSpan& file);

 private:
  void Reset(int width, int height);
  std::size_t IndexOf(int x, int y) const { return x + static_cast<std::size_t>(y) * brushWidth_; }

  int brushWidth_ = 1;
  int brushHeight_ = 1;
  std::vector<std::int32_t> tiles_{0};
  std::vector<std::int32_t> modes_{BlockTile};
};

Bytes WriteBrushFile(const std::vector<BRSH>& brushes);
// Nothing at all when any record is damaged.
std::optional<std::vector<BRSH>> ReadBrushFile(ByteSpan file);

}  // namespace quorvane
