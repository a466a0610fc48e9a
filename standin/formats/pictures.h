// The pictures of the units and sprites.
#pragma once

#include "formats/bytes.h"
#include "formats/edition.h"

namespace quorvane {

// The members under "unit\" of one edition's archive.
FileSet MakePictures(const Path& sources, const Edition& edition);

}  // namespace quorvane
