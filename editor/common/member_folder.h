// A folder that holds archive members as files: an open map's, or the cache of the game's sounds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace quorvane {

// The scenario and the archive's own bookkeeping, which are never carried over as files.
bool IsReservedMember(std::string_view member);

// A file is named after its member, with "^" for "\". Member names come from maps and may hold
// anything, so whatever could leave the folder or be misread is escaped like "%2F".
// A folder without a location, as when there is no data folder, holds nothing and takes nothing.
class MemberFolder {
 public:
  explicit MemberFolder(Path location) : location_(std::move(location)) {}

  const Path& Location() const { return location_; }
  bool HasLocation() const { return !location_.empty(); }
  // Where a member is kept; always directly inside the folder. Empty when it has no location.
  Path FileOf(const std::string& member);

  // The sorted names of the members that are there; nothing when the folder cannot be read.
  std::optional<std::vector<std::string>> Members() const;
  // The spelling under which a member is there. As in an archive, case does not count.
  std::optional<std::string> Find(std::string_view member) const;

  std::error_code Create() const;
  // These ignore errors, and do not descend into subfolders. They follow no link: one in the
  // folder's place, or in it, is deleted as a link.
  void Empty() const;
  void Remove() const;

 private:
  Path location_;
  std::map<std::string, std::string> longNames_;  // Members too long for a file name, by file.
};

// The subfolder "sounds" of the data folder; without a location when there is none.
MemberFolder SoundCacheFolder();

}  // namespace quorvane
