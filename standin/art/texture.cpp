/*
 * Turns a terrain's row into a material and paints it as a picture of one cell. ReadMaterial picks
 * a tone function by name and two colours. PaintSurface calls that function for each pixel, and
 * Shade turns the tone into a colour on the line through dark and light. The tone functions build
 * on one another: Soil lies under rocks, cracks, lava and paving, and Slab gives the floors their
 * grid. AddClutter then draws over a finished surface, so it has to come after PaintSurface.
 */
#include "art/texture.h"

#include <cmath>
#include <numbers>

namespace quorvane {
namespace {

// Everything is lit from the top left.
float Relief(const CellNoise& noise, int x, int y) {
  // Compares a point to the lower right with one to the upper left. Noise that climbs towards the
  // lower right gives a positive result, like a slope that faces the light.
  return noise.Rough(x + 0.5f, y + 0.7f) - noise.Rough(x - 0.5f, y - 0.7f);
}

// The weights 0.6 and 0.8 form a vector of length one, so this measures how far the offset points
// to the upper left.
float Dome(const NearestSeed& seed) { return -0.6f * seed.X - 0.8f * seed.Y; }

float Soil(const CellNoise& noise, int x, int y) {
  return 0.5f + 0.26f * noise.Rough(x, y) + 0.36f * Relief(noise, x, y) + 0.09f * noise.Grain(x, y);
}

float Grass(const CellNoise& noise, int x, int y) {
  return 0.5f + 0.3f * noise.Rough(x, y) + 0.22f * noise.Smooth(x, y, CellWidth, 13) +
         0.2f * Relief(noise, x, y);
}

float Leaves(const CellNoise& noise, int x, int y) {
  const NearestSeed clump = noise.Seed(x, y, 7, 5);
  return 0.62f + 0.5f * Dome(clump) - 0.7f * clump.Distance + 0.25f * clump.Lot +
         0.2f * noise.Grain(x, y);
}

float Gravel(const CellNoise& noise, int x, int y) {
  const NearestSeed pebble = noise.Seed(x, y, 13, 9);
  return 0.5f + 0.4f * Dome(pebble) - 0.4f * pebble.Distance + 0.35f * pebble.Lot;
}

float Rocks(const CellNoise& noise, int x, int y) {
  const NearestSeed rock = noise.Seed(x, y, 6, 4);
  // A low Lot makes the radius negative, so that some seeds carry no rock: a Lot of 0.05 gives
  // -0.0225 before the noise. The test below therefore also keeps the division by radius away from
  // zero.
  const float radius = 0.55f * rock.Lot - 0.05f + 0.08f * noise.Smooth(x, y, 23, 15);
  if (rock.Distance < radius)
    return 0.72f + 0.45f * Dome(rock) / radius + 0.08f * noise.Grain(x, y);
  // The shadow is a ring out to one and a half radii, on the side turned from the light.
  const bool shadowed = rock.Distance < 1.5f * radius && Dome(rock) < 0;
  return 0.7f * Soil(noise, x, y) - (shadowed ? 0.35f : 0);
}

// 1 in the middle of a crack, 0 on the slabs between.
float Crack(const CellNoise& noise, int x, int y, float width) {
  // Shifting x by noise makes the edges between slabs waver.
  const NearestSeed slab = noise.Seed(x + 2 * noise.Smooth(x, y, 13, 9), y, 4, 4);
  // Falls off evenly with the distance from the edge. With a width of 0.16 and noise of 0 it
  // reaches 0 at a margin of 0.176, and is 0.5 at 0.088.
  return Clamp01(1 - slab.Margin / (width * (1.1f + noise.Smooth(x, y, 6, 5))));
}

float Cracks(const CellNoise& noise, int x, int y) {
  return 0.4f + 0.6f * Soil(noise, x, y) - 0.65f * Crack(noise, x, y, 0.16f);
}

float Ice(const CellNoise& noise, int x, int y) {
  // The second factor fades whole stretches of crack, down to 0.15 of their strength where the
  // noise is 0.
  const float crack = Crack(noise, x, y, 0.1f) * Clamp01(0.15f + 1.5f * noise.Smooth(x, y, 4, 3));
  return 0.45f + 0.12f * noise.Rough(x, y) + 0.5f * crack;
}

float Lava(const CellNoise& noise, int x, int y) {
  const float glow = Crack(noise, x, y, 0.24f);
  // Squaring narrows the glow: 1 stays 1, but 0.5 drops to 0.25.
  return 0.2f * Soil(noise, x, y) - 0.05f + glow * glow;
}

float Creep(const CellNoise& noise, int x, int y) {
  return 0.35f + 0.3f * noise.Rough(x, y) + 0.15f * Crack(noise, x, y, 0.3f) +
         0.4f * Relief(noise, x, y);
}

float Mud(const CellNoise& noise, int x, int y) {
  const float depth = noise.Smooth(x, y, 6, 6) + 0.4f * noise.Smooth(x, y, 13, 9);
  // Puddles are flat at 0.15 up to a depth of 0.8 and brighten beyond it, to 0.31 at 1.0.
  // Shallower ground is soil that darkens with depth.
  return depth > 0.5f ? 0.15f + 0.8f * Clamp01(depth - 0.8f) : Soil(noise, x, y) - 0.15f * depth;
}

float Dunes(const CellNoise& noise, int x, int y) {
  const float phase =
      2 * std::numbers::pi_v<float> * (x / 64.0f + 3 * y / 32.0f + 0.3f * noise.Smooth(x, y, 4, 3));
  // The inner sine makes the waves lopsided: the tone rises over about 2 radians of phase and
  // falls over the other 4.3.
  return 0.55f + 0.2f * std::sin(phase + 0.7f * std::sin(phase)) + 0.1f * noise.Rough(x, y) +
         0.07f * noise.Grain(x, y);
}

float Water(const CellNoise& noise, int x, int y) {
  const float ripple = 0.6f * noise.Smooth(x, y, 7, 16) + 0.4f * noise.Smooth(x, y, 12, 11);
  return 0.42f + 0.1f * noise.Smooth(x, y, 4, 4) + 0.14f * ripple + Clamp01(ripple - 0.45f);
}

float Stars(const CellNoise& noise, int x, int y) {
  const float lot = (noise.Grain(x, y) + 1) / 2;
  // Only lots above 0.998 shine. A lot of 0.999 gives 0.33, and 1 would give 0.63.
  return 0.03f + Clamp01((lot - 0.998f) * 300);
}

// A place on a floor of diamonds whose edges run along those of the transition pieces.
struct Slab {
  Slab(const CellNoise& noise, int x, int y, int perCell) {
    const int size = CellWidth / perCell;
    // u and v count along the two diagonals, two steps per row and one per pixel across. The added
    // constants keep both positive inside the cell, which the remainders and divisions below rely
    // on.
    const int u = x + 2 * y + CellWidth / 2 + 2;
    const int v = 2 * y - x + 3 * CellWidth / 2 + 1;
    Seam = u % size < 2 || v % size < 2;
    Bevel = !Seam && (u % size < 4 || v % size < 4);
    // Counted from the slab's centre, so that one cut by the cell's edge has one tone on both
    // sides.
    const int column = u / size - v / size + perCell;
    const int row = u / size + v / size + 1;
    // A move of CellWidth to the right adds perCell to u / size and takes it from v / size, so
    // column grows by 2 * perCell while row stays. Those are the periods passed here.
    Lot = noise.Node(column, row, 2 * perCell, 2 * perCell);
  }

  bool Seam;
  bool Bevel;
  float Lot;
};

float Plates(const CellNoise& noise, int x, int y) {
  const Slab plate(noise, x, y, 1);
  if (plate.Seam) return 0.1f;
  return (plate.Bevel ? 0.75f : 0.45f) + 0.15f * plate.Lot + 0.1f * noise.Rough(x, y) +
         0.04f * noise.Grain(x, y);
}

float Grating(const CellNoise& noise, int x, int y) {
  return Plates(noise, x, y) - (Slab(noise, x, y, 8).Seam ? 0.25f : -0.05f);
}

float Cells(const CellNoise& noise, int x, int y) {
  const Slab cell(noise, x, y, 4);
  // Must come first, since the large seams lie on seams of the small cells and would otherwise get
  // 0.6.
  if (Slab(noise, x, y, 1).Seam) return 1.1f;
  return cell.Seam ? 0.6f : 0.1f + 0.25f * cell.Lot;
}

float Paving(const CellNoise& noise, int x, int y) {
  const Slab stone(noise, x, y, 2);
  if (stone.Seam) return 0.15f + 0.4f * noise.Rough(x, y);
  return (stone.Bevel ? 0.4f : 0.25f) + 0.25f * stone.Lot + 0.55f * Soil(noise, x, y);
}

void AddStone(CellPicture& cell, const Material& material, int centreX, int centreY, float radius) {
  for (int y = 0; y < CellHeight; ++y) {
    for (int x = 0; x < CellWidth; ++x) {
      const float dx = (x - centreX) / radius;
      const float dy = (y - centreY) / (0.7f * radius);
      // An ellipse that is flatter than it is wide: a radius of 4.4 reaches 4.4 pixels sideways
      // and 3.08 up and down.
      if (dx * dx + dy * dy < 1) {
        cell.At(x, y) = Mix(material.Light, Rgb(0x989490), 0.35f) * (0.92f - 0.2f * dx - 0.3f * dy);
      } else if (std::hypot(dx - 0.4f, dy - 0.5f) < 1) {
        cell.At(x, y) = cell.At(x, y) * 0.65f;
      }
    }
  }
}

// Fills a block of two by two pixels from x and y, so neither may lie on the last column or row.
void AddFlower(CellPicture& cell, int x, int y, Colour petals) {
  cell.At(x, y) = cell.At(x + 1, y) = petals;
  cell.At(x, y + 1) = Mix(cell.At(x, y + 1), petals, 0.5f);
  cell.At(x + 1, y + 1) = cell.At(x + 1, y + 1) * 0.6f;
}

void AddHatch(CellPicture& cell, const Material& material, int variant) {
  const int radius = 12 + 2 * (variant % 3);
  for (int y = 0; y < CellHeight; ++y) {
    for (int x = 0; x < CellWidth; ++x) {
      const int dx = x - CellWidth / 2;
      // Doubling y makes the diamond twice as wide as it is high.
      const int dy = 2 * y - CellHeight;
      const int distance = std::abs(dx) + std::abs(dy);
      if (distance > radius) continue;
      // CellWidth keeps the dividend positive, as the other two terms together never go below -16
      // here. Odd variants slant the slots the other way.
      const bool slot = (CellWidth + dy + (variant % 2 ? dx : -dx)) % 6 < 3;
      // Dark above and light below, the reverse of a raised stone, so the hatch looks sunken.
      const float frame = dy < 0 ? 0.05f : 0.95f;
      cell.At(x, y) = material.Shade(distance > radius - 3 ? frame : slot ? -0.1f : 0.55f);
    }
  }
}

}  // namespace

Material ReadMaterial(const Row& terrain) {
  using enum Clutter;
  // Entries without a second value keep Clutter::None, and AddClutter leaves their surfaces as
  // they are.
  static const std::map<std::string, Texture> textures{
      {"cells", {Cells}},
      {"cracks", {Cracks, Stones}},
      {"creep", {Creep}},
      {"dunes", {Dunes, Stones}},
      {"grass", {Grass, Flowers}},
      {"grating", {Grating, Hatch}},
      {"gravel", {Gravel, Stones}},
      {"ice", {Ice}},
      {"lava", {Lava}},
      {"leaves", {Leaves, Flowers}},
      {"mud", {Mud, Stones}},
      {"paving", {Paving, Stones}},
      {"plates", {Plates, Hatch}},
      {"rocks", {Rocks, Stones}},
      {"soil", {Soil, Stones}},
      {"stars", {Stars}},
      {"water", {.Tone = Water, .Liquid = true}},
  };
  return {terrain.Choice("texture", textures), Rgb(terrain.Number("dark", 16)),
          Rgb(terrain.Number("light", 16))};
}

CellPicture PaintSurface(const Material& material, int variant) {
  const CellNoise noise(variant);
  CellPicture cell(CellWidth, CellHeight);
  for (int y = 0; y < CellHeight; ++y) {
    for (int x = 0; x < CellWidth; ++x) {
      cell.At(x, y) = material.Shade(material.Pattern.Tone(noise, x, y));
    }
  }
  return cell;
}

void AddClutter(CellPicture& cell, const Material& material, int variant) {
  // Wide enough for the largest stone with its shadow, which reaches 1.4 * 4.4 = 6.16 pixels to
  // the right of the centre. Nothing is then cut off at the cell's edge.
  constexpr int margin = 7;
  const Clutter clutter = material.Pattern.Extra;
  if (clutter == Clutter::Hatch) AddHatch(cell, material, variant);
  // Two to four pieces; variant 5 gets four. A hatch is drawn once, above, and the loop adds
  // nothing to it.
  for (int i = 0; i < 2 + variant % 3; ++i) {
    const int x = margin + Random(variant, i, 1) * (CellWidth - 2 * margin);
    const int y = margin + Random(variant, i, 2) * (CellHeight - 2 * margin);
    if (clutter == Clutter::Stones) AddStone(cell, material, x, y, i == 0 ? 4.4f : 2.4f);
    if (clutter == Clutter::Flowers) AddFlower(cell, x, y, Rgb(variant % 2 ? 0xE0D078 : 0xD8DCC8));
  }
}

}  // namespace quorvane
