#include "platform/shared_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

constexpr int MaxLinks = 40;  // As the system allows.

std::error_code LastError() { return {errno, std::generic_category()}; }

class SharedFolderCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "shared folder"; }
  std::string message(int error) const override {
    switch (static_cast<SharedFolderError>(error)) {
      case SharedFolderError::UntrustedLink:
        return "a link that another user made in a folder that others may write to";
      case SharedFolderError::OthersFile:
        return "a file of another user in a folder that others may write to";
      case SharedFolderError::DraftTakenAway:
        return "another user took every name that a new file could have there";
    }
    return "a shared folder";
  }
};

// A folder that others may write to and that has the sticky bit, as /tmp.
bool IsShared(const struct stat& folder) {
  return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
}

// Whether the system would let the user rely on a link or a file of this owner in this folder.
bool IsTrusted(const struct stat& folder, uid_t owner) {
  return !IsShared(folder) || owner == geteuid() || owner == folder.st_uid;
}

// The names of a path, the last one on top.
void PushNames(const Path& path, std::vector<std::string>& names) {
  std::vector<std::string> these;
  for (const Path& part : path.relative_path()) these.push_back(part.native());
  // A path that ends in a slash names a folder: "." keeps that.
  if (!these.empty() && these.back().empty()) these.back().push_back('.');
  names.insert(names.end(), these.rbegin(), these.rend());
}

int OpenFolder(int at, const char* name) {
  return openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

std::error_code MakeError(SharedFolderError error) {
  static const SharedFolderCategory category;
  return {static_cast<int>(error), category};
}

std::error_code UntrustedLinkError() { return MakeError(SharedFolderError::UntrustedLink); }

Destination::Destination(const Path& path, bool followLast) : error_(Walk(path, followLast)) {
  if (error_ && folder_ >= 0) close(std::exchange(folder_, -1));
}

Destination::~Destination() {
  if (folder_ >= 0) close(folder_);
}

Path Destination::Shown() const { return folderShown_ / name_; }

// Name by name, as the system resolves a path, but from folder descriptors, so that a folder on the
// way cannot be swapped for a link between the look and the use.
std::error_code Destination::Walk(const Path& path, bool followLast) {
  if (path.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  std::vector<std::string> names;
  PushNames(path, names);
  const bool absolute = path.is_absolute();
  folder_ = open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  folderShown_ = absolute ? "/" : "";
  if (folder_ < 0) return LastError();
  if (names.empty()) names.emplace_back(".");  // The root itself.

  for (int links = 0; !names.empty();) {
    std::string name = std::move(names.back());
    names.pop_back();
    if (name == "." && !names.empty()) continue;
    const bool last = names.empty();
    struct stat entry {};
    if (fstatat(folder_, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT && last) {
        name_ = std::move(name);
        return {};
      }
      return LastError();
    }
    if (S_ISLNK(entry.st_mode) && (!last || followLast)) {
      struct stat folder {};
      if (fstat(folder_, &folder) != 0) return LastError();
      if (!IsTrusted(folder, entry.st_uid)) {
        untrustedLink_ = folderShown_ / name;
        return UntrustedLinkError();
      }
      if (++links > MaxLinks) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
      std::string target(entry.st_size > 0 ? entry.st_size : PATH_MAX, '\0');
      const ssize_t length = readlinkat(folder_, name.c_str(), target.data(), target.size());
      if (length < 0) return LastError();
      target.resize(length);

      if (target.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
      if (target.front() == '/') {
        const int root = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (root < 0) return LastError();
        close(std::exchange(folder_, root));
        folderShown_ = "/";
      }
      PushNames(target, names);
      continue;
    }
    if (last) {
      name_ = std::move(name);
      return {};
    }
    if (!S_ISDIR(entry.st_mode)) return std::make_error_code(std::errc::not_a_directory);
    const int next = OpenFolder(folder_, name.c_str());
    if (next < 0) return LastError();
    close(std::exchange(folder_, next));
    folderShown_ = name == ".." ? folderShown_.parent_path() : folderShown_ / name;
  }
  return {};
}

std::error_code CheckOwner(const Destination& destination) {
  struct stat folder {};
  struct stat file {};
  if (destination.Error() || fstat(destination.Folder(), &folder) != 0 ||
      fstatat(destination.Folder(), destination.Name().c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0) {
    return {};
  }
  return S_ISREG(file.st_mode) && !IsTrusted(folder, file.st_uid)
             ? MakeError(SharedFolderError::OthersFile)
             : std::error_code();
}

std::error_code MakeFolders(const Path& folder) {
  // Each folder on the way is reached as a destination of its own: the walk that reaches it
  // applies the rules to every link above it.
  Path made;
  for (const Path& part : folder) {
    made /= part;
    if (part.empty() || part == "." || part == "/") continue;
    const Destination step(made, true);
    if (step.Error()) return step.Error();
    if (mkdirat(step.Folder(), step.Name().c_str(), 0777) != 0 && errno != EEXIST) {
      return LastError();
    }
    struct stat entry {};
    if (fstatat(step.Folder(), step.Name().c_str(), &entry, 0) != 0) return LastError();
    if (!S_ISDIR(entry.st_mode)) return std::make_error_code(std::errc::not_a_directory);
  }
  return {};
}

unsigned KeptPermissions(unsigned mode) { return mode & (S_IRWXU | S_IRWXG | S_IRWXO); }

}  // namespace quorvane
