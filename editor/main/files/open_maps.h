// The editor's side of the maps that are open, by handle, and which of them is current.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/member_folder.h"
#include "common/paths.h"
#include "main/files/map_archive.h"
#include "platform/folders.h"
#include "platform/open_file.h"
#include "quorvane/records.h"

namespace quorvane {

inline constexpr int MaxOpenMaps = 5;

struct OpenMapEntry {
  QString MapTitle() const { return GetFileName(MapPath); }
  // The path whose backup this map's is. Each map that has no name yet has a backup of its own.
  Path BackupOf() const;
  void MarkChanged() { MapChanged = BackupDue = true; }
  // A save has written every change.
  void MarkSaved() { MapChanged = BackupDue = false; }

  MemberFolder Members;
  Path MapPath;
  bool MapNamed = false;
  int Untitled = 0;  // While it has no name, the number of the map among those that have none.
  bool MapChanged = false;
  // The map may hold what no file holds yet, not even the backup. Only then is a backup looked at:
  // a backup that would hold what a file holds already would only replace one that may hold the
  // work of a run that crashed.
  bool BackupDue = false;
  // The file that the map was last opened from or saved to; none for a new map.
  Path LastFile;
  // What a backup of the map as that file holds it, or as it was made, would hold. Of a file, it
  // is found when it is first needed, and again when the file has changed.
  MapDigest FileHolds;
  std::optional<FileStamp> FileHoldsStamp;
  MapDigest BackupHolds;           // What its last backup holds.
  bool MembersIncomplete = false;  // A save would drop members that could not be extracted.
  std::set<Path> Written;          // The files that this map has been saved to.

  std::set<std::string> BackupQuestions;  // The ones that were asked already.
  bool BackupFailing = false;
};

class OpenMaps {
 public:
  // Takes the data folder for this editor's member folders. False when another editor has it.
  bool ClaimDataFolder();

  // Enters a map that the engine has just opened or created, with a new, empty member folder.
  // Nothing when whatever stands at the folder's name could not be put aside (`error` says so);
  // another failure to make it leaves the map without a folder. A map without a name takes the
  // lowest number that no other such map has.
  OpenMapEntry* Add(MapHandle hMap, const Path& path, bool named, std::error_code& error);
  // Where the member folder of a map that is entered now goes; empty when there is no data folder.
  Path MemberFolderOf(MapHandle hMap) const;
  // Deletes the member folder too.
  void Remove(MapHandle hMap);

  bool MapInUse(MapHandle hMap) const { return hMap >= 0 && hMap < MaxOpenMaps && slots_[hMap]; }
  std::vector<MapHandle> Handles() const;
  bool Full() const { return Handles().size() == MaxOpenMaps; }
  OpenMapEntry& operator[](MapHandle hMap) { return slots_.at(hMap).value(); }

  MapHandle Current() const { return current_; }
  void SetCurrent(MapHandle hMap) { current_ = MapInUse(hMap) ? hMap : NoMap; }

 private:
  std::array<std::optional<OpenMapEntry>, MaxOpenMaps> slots_;
  MapHandle current_ = NoMap;
  // Every data folder used so far: a map keeps its member folder when the setting changes.
  std::map<Path, FolderLock> claimed_;
  Path dataFolder_;
};

}  // namespace quorvane
