// The picture of a unit or sprite: its model in the game's palette, with a shadow and a label.
#pragma once

#include "art/glyphs.h"
#include "art/render.h"
#include "table.h"

namespace quorvane {

// Palette entries; 0 is transparent.
using Picture = Raster<std::uint8_t>;

class SpritePainter {
 public:
  explicit SpritePainter(const Path& sources);

  // For a row of sprites.txt. The model is in the middle of the picture.
  Picture Paint(const Row& sprite);

 private:
  Picture Develop(const Raster<Sample>& samples, const Row& finish);
  std::uint8_t DevelopPixel(const Raster<Sample>& samples, int x, int y, const Row& finish);
  std::uint8_t Nearest(Colour colour);

  Palette palette_;
  Glyphs labels_;
  std::map<std::string, Model> models_;
  std::map<std::string, Row> finishes_;
  std::map<int, std::uint8_t> nearest_;
};

}  // namespace quorvane
