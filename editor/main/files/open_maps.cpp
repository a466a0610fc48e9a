#include "main/files/open_maps.h"

#include "common/settings_store.h"

namespace quorvane {

bool OpenMaps::ClaimDataFolder() {
  std::error_code missing;
  const Path folder = std::filesystem::canonical(GetDataPath(), missing);
  if (missing) return true;
  const auto claim = claimed_.try_emplace(folder, folder).first;
  if (claim->second.HeldElsewhere()) {
    claimed_.erase(claim);
    return false;
  }
  dataFolder_ = folder;
  return true;
}

OpenMapEntry& OpenMaps::Add(MapHandle hMap, const Path& path) {
  // If the setting now names a folder that cannot be had, the previous one goes on serving.
  ClaimDataFolder();
  const bool noFolder = dataFolder_.empty() || !HasDataFolder();
  const MemberFolder members(noFolder ? Path() : dataFolder_ / std::to_string(hMap));
  members.Remove();  // It may be left over from a crash.
  members.Create();
  return slots_.at(hMap).emplace(OpenMapEntry{members, path});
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
