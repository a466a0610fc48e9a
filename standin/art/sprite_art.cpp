/*
 * Paints a sprite as palette entries. Paint has the model rendered with several samples per pixel,
 * Develop makes each block of samples into one entry, and the result is outlined, centred on a
 * fixed canvas, labelled and trimmed. Entry 0 is transparent throughout, which lets Stamp lay one
 * picture over another. Colour matches are kept in nearest_, so later sprites profit from earlier
 * ones.
 */
#include "art/sprite_art.h"

#include <limits>

#include "formats/palette.h"

namespace quorvane {
namespace {

// Along each side of a pixel.
constexpr int Samples = 2;

constexpr std::uint8_t Shadow = 138;
constexpr std::uint8_t Outline = 139;
constexpr std::uint8_t Ink = 85;

// The pictures' format allows 255 pixels a side; this one has a middle between two pixels.
constexpr int CanvasSide = 254;
constexpr int Middle = CanvasSide / 2;

bool IsBody(std::uint8_t entry) { return entry != 0 && entry != Shadow; }

struct Extent {
  int Left = std::numeric_limits<int>::max();
  int Top = Left;
  int Right = 0;
  int Bottom = 0;
};

// If no entry counts, Left and Top stay at the largest int, and Right and Bottom at 0.
template <typename Test>
Extent ExtentOf(const Picture& picture, Test counts) {
  Extent extent;
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      if (!counts(picture.At(x, y))) continue;
      extent = {std::min(extent.Left, x), std::min(extent.Top, y), std::max(extent.Right, x + 1),
                y + 1};
    }
  }
  return extent;
}

// Entry 0 leaves the target as it is, and what falls outside is dropped, so a negative place crops
// the source.
void Stamp(Picture& target, const Picture& source, int left, int top) {
  for (int y = 0; y < source.Height; ++y) {
    for (int x = 0; x < source.Width; ++x) {
      if (source.At(x, y) != 0 && target.Contains(left + x, top + y)) {
        target.At(left + x, top + y) = source.At(x, y);
      }
    }
  }
}

// Grows by a pixel on each side.
Picture Outlined(const Picture& picture, bool corners) {
  Picture edge = picture;
  for (std::uint8_t& entry : edge.Pixels) entry = IsBody(entry) ? Outline : 0;
  Picture outlined(picture.Width + 2, picture.Height + 2);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (corners || x == 1 || y == 1) Stamp(outlined, edge, x, y);
    }
  }
  // Comes last, to cover the middle of the shifted copies and leave only their rim.
  Stamp(outlined, picture, 1, 1);
  return outlined;
}

Picture Lettering(const Glyphs& glyphs, const std::string& text) {
  // Starting at -1 takes back the gap after the last character: widths of 5 and 3 give 9, with one
  // pixel between them.
  int width = -1;
  for (const unsigned char c : text) width += glyphs.Shapes[c].Width + 1;
  Picture line(width, glyphs.Height);
  int left = 0;
  for (const unsigned char c : text) {
    Stamp(line, glyphs.Shapes[c], left, 0);
    left += glyphs.Shapes[c].Width + 1;
  }
  // Ink is 1 in a glyph, so the product is the entry Ink, and 0 stays transparent.
  for (std::uint8_t& entry : line.Pixels) entry *= Ink;
  return Outlined(line, true);
}

// Cuts the same margin from opposite sides, so that the middle stays where it is.
Picture Trimmed(const Picture& canvas) {
  const Extent used = ExtentOf(canvas, [](std::uint8_t entry) { return entry != 0; });
  // If columns 100 to 149 are used, 100 are cut from each side: 54 remain, and the middle moves
  // from 127 to 27, still half the width.
  const int left = std::min(used.Left, CanvasSide - used.Right);
  const int top = std::min(used.Top, CanvasSide - used.Bottom);
  Picture trimmed(CanvasSide - 2 * left, CanvasSide - 2 * top);
  Stamp(trimmed, canvas, -left, -top);
  return trimmed;
}

Colour Shade(const Sample& sample, const Row& finish) {
  const std::string& paint = sample.Seen->Paint;
  // Glowing paint keeps most of its brightness in the dark: light of 0.5 becomes 0.81.
  const float light = paint == "glow" ? 0.62f + 0.38f * sample.Light : sample.Light;
  return Mix(Rgb(finish.Number(paint, 16)) * light, Rgb(0xFFFFFF),
             finish.Number("gloss") * sample.Gloss / 100);
}

// A wrong hue is worse than a wrong brightness.
float Difference(Colour a, Colour b) {
  const float red = a.Red - b.Red, green = a.Green - b.Green, blue = a.Blue - b.Blue;
  // Ten more in each channel counts 300 - 150 = 150, half its squares; ten more red and ten less
  // green has no grey part and counts its full 200.
  const float grey = (red + green + blue) / 3;
  return red * red + green * green + blue * blue - 1.5f * grey * grey;
}

}  // namespace

SpritePainter::SpritePainter(const Path& sources)
    : palette_(ReadUnitPalette(sources)),
      labels_(ReadGlyphs(sources, "label")),
      models_(ReadModels(sources)) {
  for (const Row& finish : ReadTable(sources, "finishes"))
    finishes_.emplace(finish.Text("finish"), finish);
}

Picture SpritePainter::Paint(const Row& sprite) {
  // A width of 50 gives 1 sample per unit, so a model 100 units wide takes 100 samples, or 50
  // pixels.
  const float scale = Samples * sprite.Number("width") / ModelWidth;
  const Picture body = Outlined(
      Develop(Render(sprite.Choice("model", models_), scale), sprite.Choice("finish", finishes_)),
      false);
  // The shadow is left out, so that the body alone decides where the middle is.
  const Extent extent = ExtentOf(body, IsBody);
  Picture canvas(CanvasSide, CanvasSide);
  Stamp(canvas, body, Middle - (extent.Left + extent.Right) / 2,
        Middle - (extent.Top + extent.Bottom) / 2);
  if (const std::string& text = sprite.Text("label"); text != "-") {
    const Picture label = Lettering(labels_, text);
    // Below a small unit, and over the foot of a building.
    const int height = extent.Bottom - extent.Top;
    // With a height of 6 nothing is taken off, and the label starts right under the foot; with 70
    // it starts 10 pixels above it.
    Stamp(canvas, label, Middle - label.Width / 2, Middle + height / 2 - height / 7);
  }
  return Trimmed(canvas);
}

Picture SpritePainter::Develop(const Raster<Sample>& samples, const Row& finish) {
  // The extra pixel takes in an odd last sample: 5 columns need 3 pixels. After an even number it
  // finds no samples and stays transparent.
  Picture picture(samples.Width / Samples + 1, samples.Height / Samples + 1);
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) picture.At(x, y) = DevelopPixel(samples, x, y, finish);
  }
  return picture;
}

std::uint8_t SpritePainter::DevelopPixel(const Raster<Sample>& samples, int x, int y,
                                         const Row& finish) {
  Colour colour;
  float teamLight = 0;
  int painted = 0, team = 0, shadowed = 0;
  for (int i = 0; i < Samples * Samples; ++i) {
    const int column = Samples * x + i % Samples, row = Samples * y + i / Samples;
    if (!samples.Contains(column, row)) continue;
    const Sample& sample = samples.At(column, row);
    if (!sample.Seen) {
      shadowed += sample.Shadowed;
    } else if (sample.Seen->Paint == "team") {
      teamLight += sample.Light;
      ++team;
    } else {
      colour = colour + Shade(sample, finish);
      ++painted;
    }
  }
  // The format knows no half-transparency, so a shadow darkens every other pixel.
  const bool odd = (x + y) % 2 == 1;
  if (painted + team < Samples) return shadowed >= Samples && odd ? Shadow : 0;
  // At least two samples hit the model here, so whichever count is divided by below is not zero.
  if (team >= painted) {
    // A mean light of 0.55 gives 7 * 0.4 = 2.8, rounded to 3, and so entry 11.
    return FirstPlayerEntry + std::lround((PlayerShades - 1) * Clamp01(0.95f - teamLight / team));
  }
  // A slight dither hides the steps of the palette.
  return Nearest(colour * ((odd ? 1.025f : 0.975f) / painted));
}

std::uint8_t SpritePainter::Nearest(Colour colour) {
  // Rounds down to a multiple of 4, so 201.7 becomes 200. The search compares the rounded colour,
  // so the result does not depend on which colour asked first.
  const auto level = [](float channel) { return std::min(static_cast<int>(channel), 252) & 252; };
  const int key = level(colour.Red) << 16 | level(colour.Green) << 8 | level(colour.Blue);
  // A new key starts at 0, which stands for not searched yet; a match must therefore never be
  // entry 0.
  std::uint8_t& best = nearest_[key];
  if (best != 0) return best;
  best = FirstSharedEntry;
  for (int entry = FirstSharedEntry; entry <= LastSharedEntry; ++entry) {
    // A body pixel with the entry Shadow would not pass IsBody, and would get no outline.
    if (entry != Shadow &&
        Difference(palette_[entry], Rgb(key)) < Difference(palette_[best], Rgb(key))) {
      best = entry;
    }
  }
  return best;
}

}  // namespace quorvane
