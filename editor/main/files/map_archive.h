// Moving a map between its file on the one side and the engine and its member folder on the other.
#pragma once

#include "common/member_folder.h"
#include "quorvane/records.h"

namespace quorvane {

// Copies every member but the scenario into the folder. False when one of them is missing there.
bool ExtractMapFiles(const Path& archive, MemberFolder& members);

// Replaces the file in one step, once the scenario and every member are in the new archive. On
// failure the old file stays, and the user has been told unless they cancelled.
bool WriteMapFile(MapHandle hMap, const Path& path, int format, MemberFolder& members);

struct SaveTarget {
  Path File;
  int Format;
};

// Where, and in which format, a map of this path is saved without asking, and backed up.
SaveTarget QuickSaveTarget(MapHandle hMap, const Path& mapPath);
SaveTarget BackupTarget(MapHandle hMap, const Path& mapPath);

}  // namespace quorvane
