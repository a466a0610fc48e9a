// The bitmap fonts of the game-text preview.
#pragma once

#include "art/glyphs.h"

namespace quorvane {

// A .qvl file. The glyphs are shaded from top to bottom, and cast a shadow.
Bytes MakeFont(const Glyphs& glyphs);

}  // namespace quorvane
