#include "platform/folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <utility>

#include "platform/destination.h"
#include "platform/trust.h"

namespace quorvane {
namespace {

constexpr mode_t OwnerOnly = 0700;
// The link of the process's own that tells where a descriptor leads now.
constexpr char DescriptorLinks[] = "/proc/self/fd";
// Another user may take the name again after each freeing. After this many times it counts as
// taken for good.
constexpr int MakeAttempts = 8;
constexpr int LongestAside = 1000;

std::error_code LastError() { return {errno, std::generic_category()}; }

// The folders that this process made, by device and inode: where others may rename entries, what
// stands at a name may be any folder of the user's, and only these are surely the program's.
using Identity = std::pair<dev_t, ino_t>;
std::mutex madeLock;
std::set<Identity> made;

Identity IdentityOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

bool MadeHere(const struct stat& status) {
  const std::scoped_lock lock(madeLock);
  return made.contains(IdentityOf(status));
}

void NoteMade(const struct stat& status) {
  const std::scoped_lock lock(madeLock);
  made.insert(IdentityOf(status));
}

// Once it is gone, another folder may be given its numbers.
void NoteGone(dev_t device, ino_t node) {
  const std::scoped_lock lock(madeLock);
  made.erase({device, node});
}

bool OthersMayRenameIn(int parent) {
  struct stat status {};
  return fstat(parent, &status) != 0 || OthersMayRename(status);
}

struct Listing {
  std::vector<std::string> Names;
  bool Read = false;
};

// Names, then the caller's deletions: a folder that changes while it is read may skip entries.
Listing NamesIn(int folder) {
  Listing listing;
  const int copy = dup(folder);
  DIR* entries = copy >= 0 ? fdopendir(copy) : nullptr;
  if (!entries) {
    if (copy >= 0) close(copy);
    return listing;
  }
  rewinddir(entries);
  while (const dirent* entry = readdir(entries)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") listing.Names.push_back(name);
  }
  closedir(entries);
  listing.Read = true;
  return listing;
}

void DeleteFilesIn(int folder) {
  for (const std::string& name : NamesIn(folder).Names) {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISDIR(status.st_mode)) {
      unlinkat(folder, name.c_str(), 0);
    }
  }
}

// Empties the folder `name` of `parent`, and answers whether it was a folder.
bool EmptyAt(int parent, const std::string& name) {
  const int folder =
      openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (folder < 0) {
    // A link in the folder's place, which O_NOFOLLOW refused. A file there is no folder to empty.
    struct stat status {};
    if ((errno == ELOOP || errno == ENOTDIR) &&
        fstatat(parent, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(status.st_mode)) {
      unlinkat(parent, name.c_str(), 0);
    }
    return false;
  }
  DeleteFilesIn(folder);
  close(folder);
  return true;
}

// Deletes this user's own leftover at the name: a file, a link, or a folder of files. Where others
// may rename entries, only a folder that this process made: anything of the user's may have been
// given the name. False when something stays there.
bool DeleteOwn(int parent, const std::string& name, const struct stat& status) {
  if (status.st_uid != geteuid()) return false;
  if (OthersMayRenameIn(parent) && !(S_ISDIR(status.st_mode) && MadeHere(status))) return false;
  if (!S_ISDIR(status.st_mode)) return unlinkat(parent, name.c_str(), 0) == 0;
  return EmptyAt(parent, name) && unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;
}

// Renames whatever stands at the name to a name of its own, which nothing stands at yet.
std::error_code PutAside(int parent, const std::string& name) {
  for (int number = 1; number <= LongestAside; ++number) {
    const std::string aside = name + ".set-aside-" + std::to_string(number);
    if (renameat2(parent, name.c_str(), parent, aside.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EEXIST) return LastError();
  }
  return std::make_error_code(std::errc::file_exists);
}

// Frees the name for a new folder. A name that is free already needs nothing.
std::error_code FreeName(int parent, const std::string& name) {
  struct stat status {};
  if (fstatat(parent, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? std::error_code() : LastError();
  }
  if (DeleteOwn(parent, name, status)) return {};
  return PutAside(parent, name);
}

}  // namespace

OwnFolder::~OwnFolder() {
  if (descriptor_ >= 0) close(descriptor_);
}

OwnFolder::OwnFolder(OwnFolder&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      path_(std::move(other.path_)),
      device_(other.device_),
      node_(other.node_) {}

OwnFolder& OwnFolder::operator=(OwnFolder&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    path_ = std::move(other.path_);
    device_ = other.device_;
    node_ = other.node_;
  }
  return *this;
}

OwnFolder OwnFolder::Make(const Path& path, std::error_code& error) {
  OwnFolder made;
  // Through no link that another user planted on the way.
  const Destination place(path, LastLink::Stop);
  const std::string& name = place.Name();
  if (place.Error() || name == "." || name == "..") {
    error = place.Error() ? place.Error() : std::make_error_code(std::errc::invalid_argument);
    return made;
  }
  const int parent = place.Folder();
  error = std::make_error_code(std::errc::file_exists);
  for (int attempt = 0; attempt < MakeAttempts; ++attempt) {
    if (const auto freed = FreeName(parent, name)) {
      error = freed == std::errc::file_exists || freed == std::errc::permission_denied ||
                      freed == std::errc::operation_not_permitted
                  ? std::make_error_code(std::errc::file_exists)
                  : freed;
      break;
    }
    if (mkdirat(parent, name.c_str(), OwnerOnly) != 0) {
      if (errno == EEXIST) continue;  // Taken again in the meantime.
      error = LastError();
      break;
    }
    // Between the making and the opening, another user may have put a folder of theirs there.
    const int folder =
        openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (folder < 0 || fstat(folder, &status) != 0) {
      if (folder >= 0) close(folder);
      continue;
    }
    made.descriptor_ = folder;
    made.path_ = path;
    made.device_ = status.st_dev;
    made.node_ = status.st_ino;
    const Listing inside = NamesIn(folder);
    if (status.st_uid == geteuid() && inside.Read && inside.Names.empty()) {
      NoteMade(status);
      error.clear();
      break;
    }
    made = OwnFolder();
  }
  return made;
}

OwnFolder OwnFolder::Existing(const Path& path) {
  OwnFolder kept;
  const Destination place(path, LastLink::Stop);
  const int folder = place.Open(O_RDONLY | O_DIRECTORY);
  struct stat status {};
  if (folder < 0) return kept;
  // Where others may rename entries, a folder of the user's at the name may be any of theirs.
  if (fstat(folder, &status) == 0 && status.st_uid == geteuid() &&
      (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
      (!OthersMayRenameIn(place.Folder()) || MadeHere(status))) {
    kept.descriptor_ = folder;
    kept.path_ = path;
    kept.device_ = status.st_dev;
    kept.node_ = status.st_ino;
  } else {
    close(folder);
  }
  return kept;
}

OwnFolder OwnFolder::Keep(const Path& path, std::error_code& error) {
  error.clear();
  OwnFolder kept = Existing(path);
  return kept.Held() ? std::move(kept) : Make(path, error);
}

Path OwnFolder::Reach() const { return Held() ? DescriptorName(descriptor_) : Path(); }

std::optional<std::vector<std::string>> OwnFolder::Files() const {
  if (!Held()) return std::nullopt;
  Listing listing = NamesIn(descriptor_);
  if (!listing.Read) return std::nullopt;
  std::erase_if(listing.Names, [this](const std::string& name) {
    struct stat status {};
    return fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
           S_ISDIR(status.st_mode);
  });
  std::ranges::sort(listing.Names);
  return std::move(listing.Names);
}

void OwnFolder::Empty() const {
  if (Held()) DeleteFilesIn(descriptor_);
}

void OwnFolder::Remove() {
  if (!Held()) return;
  Empty();
  // Not by name alone: another user may have put a folder of theirs there.
  const Destination place(path_, LastLink::Stop);
  struct stat status {};
  if (!place.Error() &&
      fstatat(place.Folder(), place.Name().c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
      status.st_dev == device_ && status.st_ino == node_ &&
      unlinkat(place.Folder(), place.Name().c_str(), AT_REMOVEDIR) == 0) {
    NoteGone(device_, node_);
  }
  *this = OwnFolder();
}

std::optional<OpenFile> OwnFolder::Open(const std::string& name) const {
  // A name with "/" would be a path, which could lead out of the folder.
  if (!Held() || name.empty() || name.find('/') != name.npos) return std::nullopt;
  OpenFile file(Reach() / name, LastLink::Stop);
  if (!file.IsOpen()) return std::nullopt;
  return file;
}

Path ShownPath(const Path& path) {
  auto part = path.begin();
  for (const Path& expected : DescriptorName(0).parent_path()) {
    if (part == path.end() || *part != expected) return path;
    ++part;
  }
  if (part == path.end()) return path;
  std::error_code error;
  Path shown = std::filesystem::read_symlink(DescriptorLinks / *part, error);
  if (error || !shown.is_absolute()) return path;
  while (++part != path.end()) shown /= *part;
  return shown;
}

void OwnFolder::Finish() {
  if (!Held()) return;
  const Destination place(path_, LastLink::Stop);
  if (place.Error() || OthersMayRenameIn(place.Folder())) return Remove();
  Empty();
}

void EmptyFolder(const Path& folder) {
  const Destination place(folder, LastLink::Stop);
  if (!place.Error()) EmptyAt(place.Folder(), place.Name());
}

void RemoveFolder(const Path& folder) {
  const Destination place(folder, LastLink::Stop);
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
