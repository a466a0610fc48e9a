#include "main/files/open_maps.h"

#include "common/settings_store.h"

namespace quorvane {

bool OpenMaps::ClaimDataFolder() {
  std::error_code missing;
  // The claim is the folder's, whatever its spelling. Its member folders are reached by the
  // spelling of the setting, so that a link that another user planted on that way is seen.
  const Path folder = std::filesystem::canonical(GetDataPath(), missing);
  if (missing) return true;
  const auto claim = claimed_.try_emplace(folder, folder).first;
  if (claim->second.HeldElsewhere()) {
    claimed_.erase(claim);
    return false;
  }
  dataFolder_ = std::filesystem::absolute(GetDataPath(), missing);
  return true;
}

Path OpenMapEntry::BackupOf() const {
  if (MapNamed || Untitled <= 1) return MapPath;
  return MapPath.stem().native() + ' ' + std::to_string(Untitled) + MapPath.extension().native();
}

OpenMapEntry* OpenMaps::Add(MapHandle hMap, const Path& path, bool named, std::error_code& error) {
  // If the setting now names a folder that cannot be had, the previous one goes on serving.
  ClaimDataFolder();
  // A folder left at the name, by a crash or by another user, is never taken over.
  MemberFolder members = MemberFolder::MakeAnew(MemberFolderOf(hMap), error);
  if (error == std::errc::file_exists) return nullptr;
  int untitled = 0;
  if (!named) {
    std::set<int> taken;
    for (const MapHandle other : Handles()) taken.insert((*this)[other].Untitled);
    while (taken.contains(++untitled)) {
    }
  }
  return &slots_.at(hMap).emplace(OpenMapEntry{
      .Members = std::move(members), .MapPath = path, .MapNamed = named, .Untitled = untitled});
}

Path OpenMaps::MemberFolderOf(MapHandle hMap) const {
  const bool noFolder = dataFolder_.empty() || !HasDataFolder();
  return noFolder ? Path() : dataFolder_ / std::to_string(hMap);
}

void OpenMaps::Remove(MapHandle hMap) {
  (*this)[hMap].Members.Remove();
  slots_[hMap].reset();
  SetCurrent(current_);
}

std::vector<MapHandle> OpenMaps::Handles() const {
  std::vector<MapHandle> handles;
  for (MapHandle hMap = 0; hMap < MaxOpenMaps; ++hMap) {
    if (MapInUse(hMap)) handles.push_back(hMap);
  }
  return handles;
}

}  // namespace quorvane
