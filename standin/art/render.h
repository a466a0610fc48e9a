// Lighting a model and viewing it from the game's angle.
#pragma once

#include "art/colour.h"
#include "art/model.h"
#include "art/raster.h"

namespace quorvane {

// What is seen at one point of the picture.
struct Sample {
  const Solid* Seen = nullptr;  // None on the ground.
  float Light = 0;              // About 1 in full light.
  float Gloss = 0;
  bool Shadowed = false;
};

// `scale` is samples per unit of the model.
Raster<Sample> Render(const Model& model, float scale);

}  // namespace quorvane
