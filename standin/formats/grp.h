// GRP, the run-length format of the game's pictures.
#pragma once

#include "art/raster.h"
#include "platform/files.h"

namespace quorvane {

// A picture of one frame, at most 255 pixels a side. Palette entry 0 is transparent.
Bytes EncodeGrp(const Raster<std::uint8_t>& picture);

}  // namespace quorvane
