/*
 * Reads header, palette and glyph strip from one file, and answers a font only when every part is
 * complete and the glyph starts never go backwards.
 */
#include "game/font_class.h"

#include <algorithm>
#include <array>

#include "game/byte_table.h"

namespace quorvane {
namespace {

struct FontHeader {
  std::uint16_t StripWidth;
  std::uint16_t Height;
  std::uint16_t CellWidth;
  std::array<std::uint16_t, 256> GlyphStarts;
};

constexpr std::size_t PaletteOffset = sizeof(FontHeader);
// Right behind the palette: 518 bytes of header and 256 * 4 of colours.
constexpr std::size_t StripOffset = 1542;

}  // namespace

std::optional<FontClass> FontClass::FontLoad(const Path& path) {
  const Bytes file = ReadFile(path).value_or(Bytes());
  const auto header = ValueAt<FontHeader>(file, 0);
  const auto palette = PaletteAt(file, PaletteOffset, ChannelOrder::BlueFirst);
  if (!palette) return std::nullopt;
  auto strip =
      TableAt<std::uint8_t>(file, StripOffset, std::size_t{header.StripWidth} * header.Height);

  FontClass font;
  font.glyphStarts_.assign(header.GlyphStarts.begin(), header.GlyphStarts.end());
  // Gives character 255 an end, as GlyphWidth subtracts neighbouring starts.
  font.glyphStarts_.push_back(header.StripWidth);
  // Sorted starts rule out negative widths and columns beyond the strip.
  if (!strip || !std::ranges::is_sorted(font.glyphStarts_)) return std::nullopt;
  font.height_ = header.Height;
  font.palette_ = *palette;
  font.strip_ = std::move(*strip);
  return font;
}

}  // namespace quorvane
