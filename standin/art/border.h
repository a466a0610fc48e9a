// Where two terrains meet: outlines, shores, cliffs and walls.
#pragma once

#include <array>
#include <compare>

#include "art/texture.h"

namespace quorvane {

// Which corners lie in the terrain: left and right of the top of the cell above, then of the top
// and of the bottom of the cell itself.
using Corners = std::array<std::array<bool, 2>, 3>;

struct Border {
  float Wobble = 0;     // How far the outline strays from a straight line, in pixels.
  int Drop = 0;         // The height of the face below the outline, at most that of a cell.
  bool Sunken = false;  // The ground around is the higher one.
  bool Sloping = false;
};

// From a row of terrains.txt.
Border ReadBorder(const Row& terrain);

// A cell full of one terrain.
struct Layer {
  Material Stuff;
  CellPicture Picture;
};

// Shows `terrain` as far as the corners say, and `ground` in the rest of the cell.
CellPicture Join(const Layer& terrain, const Layer& ground, const Border& border, Corners corners,
                 int variant);

}  // namespace quorvane
