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
#include "platform/folders.h"

namespace quorvane {

// The scenario and the archive's own bookkeeping, which are never carried over as files.
bool IsReservedMember(std::string_view member);

// A file is named after its member, with "^" for "\". Member names come from maps and may hold
// anything, so whatever could leave the folder or be misread is escaped like "%2F".
// A folder without a location, as when there is no data folder, holds nothing and takes nothing.
class MemberFolder {
 public:
  enum class Making {
    AtItsName,   // Used at its name, and made when it is missing.
    Anew,        // Made anew for the editor alone (OwnFolder::Make), as a map's.
    KeepingOwn,  // The editor's own that is there, or one made anew (OwnFolder::Keep).
  };

  explicit MemberFolder(Path location, Making making = Making::AtItsName)
      : location_(std::move(location)), making_(making) {}
  // A map's folder, made at once. When that fails, it holds nothing until Create succeeds.
  static MemberFolder MakeAnew(Path location, std::error_code& error);

  const Path& Location() const { return location_; }
  bool HasLocation() const { return !location_.empty(); }
  // Whether there is a folder to work in. Unless it is used at its name, it is reached through what
  // was made, wherever that goes.
  bool Usable() const { return HasLocation() && (making_ == Making::AtItsName || made_.Held()); }
  // Where a member is kept; always directly inside the folder. Empty when it has no location.
  Path FileOf(const std::string& member);

  // The sorted names of the members that are there; nothing when the folder cannot be read.
  std::optional<std::vector<std::string>> Members() const;
  // The spelling under which a member is there. As in an archive, case does not count.
  std::optional<std::string> Find(std::string_view member) const;
  // A member's file, opened for reading when it is a regular file in the folder itself.
  std::optional<OpenFile> Open(const std::string& member);

  std::error_code Create();
  // These ignore errors, and do not descend into subfolders. They follow no link: one in the
  // folder's place, or in it, is deleted as a link. Only the editor's own folder is emptied.
  void Empty() const;
  void Remove();

 private:
  std::string NameOf(const std::string& member);

  Path location_;
  Making making_;
  OwnFolder made_;
  std::map<std::string, std::string> longNames_;  // Members too long for a file name, by file.
};

// The subfolder "sounds" of the data folder; without a location when there is none.
MemberFolder SoundCacheFolder();

}  // namespace quorvane
