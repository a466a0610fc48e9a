#include "formats/font.h"

#include "formats/bytes.h"
#include "formats/palette.h"

namespace quorvane {
namespace {

// A ramp is the background, the shades of the ink from the brightest on, and the shadow.
constexpr int RampSize = 8;
constexpr int InkShades = 6;
constexpr int Shadow = 7;
constexpr int MaskRamp = 248;

// One column for the shadow, and one that unit names leave out.
constexpr int Spacing = 2;

// The colours of the codes 2 to 7, first in the game and then in the menus and briefings.
constexpr std::array InkColours{0xB8B8F8, 0xF0F048, 0xFFFFFF, 0x948C8C, 0xF03030, 0x30F038,
                                0xA8B8FC, 0x40B030, 0x70FC60, 0x8890A0, 0xFFFFFF, 0xFC3030};

Palette FontPalette() {
  Palette palette;
  int ramp = RampSize;
  for (const int ink : InkColours) {
    for (int shade = 0; shade < InkShades; ++shade) {
      palette[ramp + 1 + shade] = Rgb(ink) * (1 - 0.04f * shade);
    }
    ramp += RampSize;
  }
  // The mask keeps the background and blackens all else.
  palette[MaskRamp] = Rgb(0xFFFFFF);
  return palette;
}

void DrawGlyph(Raster<std::uint8_t>& strip, int left, const Raster<std::uint8_t>& shape) {
  for (int y = 0; y < shape.Height; ++y) {
    for (int x = 0; x < shape.Width; ++x) {
      if (!shape.At(x, y)) continue;
      strip.At(left + x, y) = 1 + y * InkShades / shape.Height;
      strip.At(left + x + 1, y + 1) = Shadow;
    }
  }
}

}  // namespace

Bytes MakeFont(const Glyphs& glyphs) {
  std::vector<int> starts;
  int width = 0;
  int widest = 0;
  for (const auto& shape : glyphs.Shapes) {
    const int advance = shape.Width > 0 ? shape.Width + Spacing : 0;
    starts.push_back(width);
    width += advance;
    widest = std::max(widest, advance);
  }
  Raster<std::uint8_t> strip(width, glyphs.Height + 1);
  for (std::size_t c = 0; c < starts.size(); ++c) DrawGlyph(strip, starts[c], glyphs.Shapes[c]);

  Bytes bytes;
  for (const int field : {strip.Width, strip.Height, widest}) Append<std::uint16_t>(bytes, field);
  for (const int start : starts) Append<std::uint16_t>(bytes, start);
  Append(bytes, EncodePalette(FontPalette(), ChannelOrder::BlueFirst));
  for (int y = strip.Height - 1; y >= 0; --y) {
    Append(bytes, ByteSpan(strip.Pixels).subspan(y * width, width));
  }
  return bytes;
}

}  // namespace quorvane
