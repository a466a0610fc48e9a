// Folders that the process makes for itself, and reaches through what it made rather than by name.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"

namespace quorvane {

class OpenedFile;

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
  // file, link or folder of files. Anything else there, as another user's folder or one that keeps
  // a subfolder, is put aside whole: renamed to "<name>.set-aside-<number>" beside it. The error
  // is std::errc::file_exists when the name could not be freed.
  static OwnFolder Make(const Path& path, std::error_code& error);
  // The folder at `path` when it is this user's and no one else may write to it, with what it
  // holds, as a cache that outlives the process; holds no folder otherwise.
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
  std::optional<OpenedFile> Open(const std::string& name) const;
  // Deletes every file and link in the folder, but no subfolder and nothing that a link leads to.
  void Empty() const;
  // Empties the folder, removes it when its name still leads to it, and lets it go.
  void Remove();

 private:
  int descriptor_ = -1;
  Path path_;  // Where it was made.
  dev_t device_ = 0;
  ino_t node_ = 0;
};

// A regular file directly in a folder, opened for reading without following a link. A name there
// that leads elsewhere, or to a pipe or a device, is not opened at all, so no read can wait.
class OpenedFile {
 public:
  // The regular file at a path; a link as its last name is not followed.
  static std::optional<OpenedFile> At(const Path& file);
  ~OpenedFile();
  OpenedFile(OpenedFile&& other) noexcept;
  OpenedFile& operator=(OpenedFile&&) = delete;
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  // A name that leads to the file that was opened, whatever is put at its own name since.
  Path Reach() const;

 private:
  explicit OpenedFile(int descriptor) : descriptor_(descriptor) {}
  int descriptor_;
};

// How the user knows a path that goes through a Reach(): by the name that the folder or file has
// now. Any other path is as it was.
Path ShownPath(const Path& path);

}  // namespace quorvane
