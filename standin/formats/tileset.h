// The four files of a tileset.
#pragma once

#include "formats/bytes.h"
#include "table.h"

namespace quorvane {

// The members under "tileset\" for one row of tilesets.txt.
FileSet MakeTileset(const Path& sources, const Row& tileset);

}  // namespace quorvane
