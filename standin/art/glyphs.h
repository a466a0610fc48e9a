// The glyph sheets of the source folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "art/raster.h"
#include "platform/files.h"

namespace quorvane {

struct Glyphs {
  int Height = 0;
  // 1 where there is ink. A character that the sheet lacks has no width.
  std::array<Raster<std::uint8_t>, 256> Shapes;
};

// Reads fonts/<name>.txt.
Glyphs ReadGlyphs(const Path& sources, const std::string& name);

}  // namespace quorvane
