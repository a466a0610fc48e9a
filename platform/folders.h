// Folders that the process keeps for itself: made anew and reached through what it made rather than
// by name, emptied and removed without following links, and claimed.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/open_file.h"

namespace quorvane {

// A folder that this process has just made, new, empty and for its owner alone, and keeps open.
// In a parent folder that others may write to, its name can be taken from it at any time: whoever
// renames it, or puts a folder of theirs at its name, does not change which folder this is.
class OwnFolder {
 public:
  OwnFolder() = default;  // Holds no folder.
  ~OwnFolder();
  OwnFolder(OwnFolder&& other) noexcept;
  OwnFolder& operator=(OwnFolder&& other) noexcept;
  OwnFolder(const OwnFolder&) = delete;
  OwnFolder& operator=(const OwnFolder&) = delete;

  // Makes the folder at `path`. Whatever stands at the name is deleted when it is this user's
  // file, link or folder of files, unless others may rename entries beside it: there only a folder
  // that this process made is. Anything else there, as another user's folder, one that keeps a
  // subfolder, or any of the user's where others may rename, is put aside whole: renamed to
  // "<name>.set-aside-<number>" beside it. The error is std::errc::file_exists when the name could
  // not be freed.
  static OwnFolder Make(const Path& path, std::error_code& error);
  // The folder at `path` when it is this user's and no one else may write to it, with what it
  // holds, as a cache that outlives the process; holds no folder otherwise. Where others may rename
  // entries beside it, only one that this process made.
  static OwnFolder Existing(const Path& path);
  // The folder at `path` as Existing gives it; failing that, one that Make makes.
  static OwnFolder Keep(const Path& path, std::error_code& error);

  bool Held() const { return descriptor_ >= 0; }
  // A name that leads to the folder itself, for this process and for as long as this object lives.
  Path Reach() const;
  // The names of everything directly in the folder but its subfolders, sorted; nothing when it
  // cannot be read.
  std::optional<std::vector<std::string>> Files() const;
  // A regular file directly in the folder, opened for reading; nothing for anything else there.
  std::optional<OpenFile> Open(const std::string& name) const;
  // Deletes every file and link in the folder, but no subfolder and nothing that a link leads to.
  void Empty() const;
  // Empties the folder, removes it when its name still leads to it, and lets it go.
  void Remove();
  // Done with it for this run: empties a cache that outlives the process, or removes it where
  // others may rename entries beside it, since there it could not be known as ours again.
  void Finish();

 private:
  int descriptor_ = -1;
  Path path_;  // Where it was made.
  dev_t device_ = 0;
  ino_t node_ = 0;
};

// How the user knows a path that goes through a Reach(): by the name that the folder or file has
// now. Any other path is as it was.
Path ShownPath(const Path& path);

// Deletes every file and link in a folder, but no subfolder and nothing that a link leads to. A
// link in the folder's own place is deleted as a link: nothing is listed or deleted through it.
// Errors are ignored.
void EmptyFolder(const Path& folder);
// Empties a folder as above, then removes it.
void RemoveFolder(const Path& folder);

// Keeps other processes from claiming a folder. The system lifts the claim when the process ends,
// even by a crash.
class FolderLock {
 public:
  explicit FolderLock(const Path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False for a folder that is missing or cannot be locked at all.
  bool HeldElsewhere() const { return heldElsewhere_; }

 private:
  int descriptor_;
  bool heldElsewhere_;
};

}  // namespace quorvane
