// The game's data tables. Arrays that the editor never reads are left zero.
#pragma once

#include "formats/bytes.h"
#include "formats/edition.h"

namespace quorvane {

// The members under "arr\" of one edition's archive.
FileSet MakeGameTables(const Path& sources, const Edition& edition);

// The member that those tables name for an image.
std::string PictureMember(int image);

// unitweap.dat
Bytes MakeUnitWeapons(const Path& sources);

}  // namespace quorvane
