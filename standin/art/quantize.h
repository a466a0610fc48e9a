// Choosing a palette for pictures that were painted in any colours.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "art/colour.h"
#include "art/raster.h"

namespace quorvane {

class Quantizer {
 public:
  // Entry 0 is black, and no pixel is given it.
  explicit Quantizer(std::span<const Raster<Colour>> pictures);

  const Palette& Colours() const { return palette_; }
  // For a colour of one of the pictures.
  std::uint8_t Entry(Colour colour) const;

 private:
  Palette palette_;
  std::vector<std::uint8_t> entries_;  // By colour bin.
};

}  // namespace quorvane
