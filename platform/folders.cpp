#include "platform/folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/shared_folders.h"

namespace quorvane {
namespace {

// Empties the folder `name` of `parent`, and answers whether it was a folder.
bool EmptyAt(int parent, const std::string& name) {
  const int descriptor =
      openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    // A link in the folder's place, which O_NOFOLLOW refused. A file there is no folder to empty.
    struct stat status {};
    if ((errno == ELOOP || errno == ENOTDIR) &&
        fstatat(parent, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(status.st_mode)) {
      unlinkat(parent, name.c_str(), 0);
    }
    return false;
  }
  DIR* listing = fdopendir(descriptor);
  if (!listing) {
    close(descriptor);
    return false;
  }
  // Names, then deletions: a folder that changes while it is read may skip or repeat entries.
  std::vector<std::string> names;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view entryName = entry->d_name;
    if (entryName != "." && entryName != "..") names.emplace_back(entryName);
  }
  for (const std::string& each : names) {
    struct stat status {};
    if (fstatat(descriptor, each.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISDIR(status.st_mode)) {
      unlinkat(descriptor, each.c_str(), 0);
    }
  }
  closedir(listing);
  return true;
}

}  // namespace

void EmptyFolder(const Path& folder) {
  const Destination place(folder, false);
  if (!place.Error()) EmptyAt(place.Folder(), place.Name());
}

void RemoveFolder(const Path& folder) {
  const Destination place(folder, false);
  if (!place.Error() && EmptyAt(place.Folder(), place.Name())) {
    unlinkat(place.Folder(), place.Name().c_str(), AT_REMOVEDIR);
  }
}

FolderLock::FolderLock(const Path& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      heldElsewhere_(descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 &&
                     errno == EWOULDBLOCK) {}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace quorvane
