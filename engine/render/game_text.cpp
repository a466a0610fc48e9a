#include "render/game_text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "quorvane/records.h"
#include "render/blit.h"

namespace quorvane {
namespace {

enum FontSlot { SmallFont, TitleFont, LargeFont };

enum ControlCode : std::uint8_t {
  FirstColorCode = 1,
  LastColorCode = 7,
  CarriageReturn = 13,
  AlignRight = 18,
  AlignCentre = 19,
};

// Where ramps start in a font's palette. A set of text colours has one for each code from 2 on.
constexpr int GameRamps = 8;
constexpr int MenuRamps = 56;
constexpr int MaskRamp = 248;

constexpr int NoWrap = 65535;

struct TextStyle {
  FontSlot Font = SmallFont;
  int WrapWidth = NoWrap;
  int Ramps = GameRamps;
  int DefaultColor = FirstColorCode;
  int Advance = 0;  // Added to each glyph's width.
  int LineGap = 0;  // After a carriage return.
};

TextStyle StyleOf(int kind) {
  switch (kind) {
    case UsageForceName:
      return {.WrapWidth = 180, .Ramps = MenuRamps, .DefaultColor = 3};
    case UsageMapDescription:
      return {.Ramps = MenuRamps};
    case UsageMapTitle:
      return {.Font = TitleFont, .Ramps = MenuRamps};
    case UsageBriefing:
      return {.Font = LargeFont, .Ramps = MenuRamps};
    case UsageBriefingObjectives:
      return {.WrapWidth = 121, .Ramps = MenuRamps};
    case UsageUnitName:
      return {.WrapWidth = 151, .Advance = -1};
    case UsageDisplayText:
      return {.WrapWidth = 620, .LineGap = 3};
    case UsageInGameObjectives:
      return {.Font = LargeFont};
    case UsageLeaderboard:
      return {.WrapWidth = 158};
    default:
      return {};
  }
}

// Codes 1 and 2 share the first ramp.
int RampOf(const TextStyle& style, int colorCode) {
  return style.Ramps + std::max(colorCode - 2, 0) * RampSize;
}

struct Glyph {
  std::uint8_t Character;
  Point At;
  int Width;
  int Ramp;
};

// Exactly, with a half going to the even neighbour, as every conversion to a whole number does.
Coordinate Halved(Coordinate length) {
  return static_cast<Coordinate>(std::nearbyint(static_cast<double>(length) / 2));
}

// For each character, the width from there to the end of its line.
std::vector<Coordinate> FontLineWidths(const FontClass& font, ByteSpan text) {
  std::vector<Coordinate> widths(text.size() + 1);
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] != CarriageReturn) widths[i] = font.GlyphWidth(text[i]) + widths[i + 1];
  }
  return widths;
}

std::vector<Glyph> LayOut(const FontClass& font, ByteSpan text, const TextStyle& style) {
  const std::vector<Coordinate> lineWidths = FontLineWidths(font, text);
  const int wrap = style.WrapWidth;
  std::vector<Glyph> glyphs;
  Point pen;
  Coordinate drop = 0;  // Right alignment that overshoots the line moves the text a pixel down.
  int rightAlignments = 0;
  int ramp = RampOf(style, style.DefaultColor);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t character = text[i];
    const int width = font.GlyphWidth(character) + style.Advance;
    if (pen.X + width > wrap) pen = {0, pen.Y + font.Height()};
    if (character >= FirstColorCode && character <= LastColorCode) {
      ramp = RampOf(style, character);
      continue;
    }
    if (character == CarriageReturn) {
      pen = {0, pen.Y + font.Height() + style.LineGap};
      drop = rightAlignments = 0;
    } else if (character == AlignRight) {
      pen.X += wrap - ++rightAlignments * lineWidths.front();
      for (; pen.X > wrap; pen.X -= wrap) ++drop;
    } else if (character == AlignCentre) {
      pen.X = Halved(pen.X + wrap - lineWidths[i]);
    }
    glyphs.push_back({character, {pen.X, pen.Y + drop}, width, ramp});
    pen.X += width;
  }
  return glyphs;
}

// The first entries of the palette stand for the shades of the ramp.
template <typename Combine>
void DrawGlyph(const Surface& surface, const FontClass& font, const Glyph& glyph, int ramp,
               Combine combine) {
  const Visible columns(glyph.At.X, glyph.Width, surface.Width);
  const Visible rows(glyph.At.Y, font.Height(), surface.Height);
  for (Coordinate y = rows.First; y < rows.End; ++y) {
    const std::uint8_t* from = font.GlyphRow(glyph.Character, y);
    for (Coordinate x = columns.First; x < columns.End; ++x) {
      Pixel& pixel = surface.Row(glyph.At.Y + y)[glyph.At.X + x];
      pixel = combine(pixel, font.Colors()[from[x] < RampSize ? ramp + from[x] : from[x]]);
    }
  }
}

}  // namespace

void GameText::LoadFonts(const Path& dataFolder) {
  fonts_[SmallFont] = FontClass::FontLoad(FindIgnoringCase(dataFolder, "small.qvl"));
  fonts_[TitleFont] = fonts_[SmallFont];
  fonts_[LargeFont] = FontClass::FontLoad(FindIgnoringCase(dataFolder, "large.qvl"));
}

void GameText::FontDrawString(std::string_view text, int kind, DeviceContext* hdc) const {
  const TextStyle style = StyleOf(kind);
  const std::optional<FontClass>& font = fonts_[style.Font];
  if (!font) return;
  const std::vector<Glyph> glyphs = LayOut(*font, AsBytes(text), style);
  const Surface surface = hdc->Pixels();
  // Every mask comes before any colour, since aligned glyphs can overlap.
  for (const Glyph& glyph : glyphs) DrawGlyph(surface, *font, glyph, MaskRamp, std::bit_and());
  for (const Glyph& glyph : glyphs) DrawGlyph(surface, *font, glyph, glyph.Ramp, std::bit_or());
}

}  // namespace quorvane
