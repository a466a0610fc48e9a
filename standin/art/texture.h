// The surfaces of the terrains.
#pragma once

#include "art/colour.h"
#include "art/noise.h"
#include "art/raster.h"
#include "table.h"

namespace quorvane {

using CellPicture = Raster<Colour>;

// What a variant tile shows on top of the plain surface.
enum class Clutter { None, Stones, Flowers, Hatch };

struct Texture {
  // 0 gives a terrain's dark colour and 1 its light one; highlights and shadows go beyond.
  float (*Tone)(const CellNoise& noise, int x, int y);
  Clutter Extra = Clutter::None;
  bool Liquid = false;
};

struct Material {
  Texture Pattern;
  Colour Dark;
  Colour Light;

  Colour Shade(float tone) const { return Dark * (1 - tone) + Light * tone; }
};

// From a row of terrains.txt.
Material ReadMaterial(const Row& terrain);

CellPicture PaintSurface(const Material& material, int variant);
void AddClutter(CellPicture& cell, const Material& material, int variant);

}  // namespace quorvane
