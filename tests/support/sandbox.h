// A folder and a registry of a test's own, so that nothing of the user's is read or touched.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"

namespace quorvane {

// The folder that the build leaves the program, its data and the stand-in game in.
Path AppFolder();

class Sandbox {
 public:
  // Starts with an empty registry and an empty work folder, which becomes the current folder.
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  // Registers a private copy of the data folder, and the stand-in game.
  void Install() const;

  Path Root() const { return root_; }
  Path Data() const { return root_ / "data"; }
  Path Work() const { return root_ / "work"; }
  // A path in the work folder.
  Path operator/(const Path& name) const { return Work() / name; }

 private:
  Path root_;
  Path previousFolder_;
};

// A file's bytes; empty when it is missing.
std::string Contents(const Path& file);
void Put(const Path& file, std::string_view contents);
// The sorted names in a folder.
std::vector<std::string> Listing(const Path& folder);

// While it lives, no file can grow beyond a size: a full disk, on demand.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

}  // namespace quorvane
