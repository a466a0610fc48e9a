// Moving a map between its file on the one side and the engine and its member folder on the other.
#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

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

// Sums up the bytes of a saved map: two digests are the same exactly when the bytes are. A save
// of the same map in the same format gives the same bytes.
using MapDigest = QByteArray;

// What a save of the map in this format would hold, made where the user never sees it, with No to
// every question and without a word; empty when it cannot be made.
MapDigest DigestOfSave(MapHandle hMap, int format);
// The same for the map that a file holds, opened anew for the purpose.
MapDigest DigestOfFile(const Path& file, int format);

// Writes the map into a draft of the backup, and lets the draft take the backup's place unless
// `held` says that a file holds what it holds already. The backup has the owner and permissions of
// `map`'s file, when it has one, and never more permissions meanwhile. Answers the digest of what
// the backup would hold, or nothing when it could not be written, which has been reported.
std::optional<MapDigest> WriteBackup(MapHandle hMap, const SaveTarget& backup, const Path& map,
                                     const std::function<bool(const MapDigest&)>& held);

}  // namespace quorvane
