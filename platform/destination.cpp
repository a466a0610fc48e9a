#include "platform/destination.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <utility>
#include <vector>

#include "platform/open_file.h"
#include "platform/trust.h"

namespace quorvane {
namespace {

constexpr int MaxLinks = 40;  // As the system allows.

std::error_code LastError() { return {errno, std::generic_category()}; }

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

// A link's text, however long. The size that lstat gives is not always its length: the system
// gives 64 for every link of /proc.
std::optional<std::string> LinkText(int folder, const std::string& name) {
  for (std::size_t size = 256;; size *= 2) {
    std::string target(size, '\0');
    const ssize_t length = readlinkat(folder, name.c_str(), target.data(), target.size());
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) < size) {
      target.resize(length);
      return target;
    }
    if (size > PATH_MAX) {
      errno = ENAMETOOLONG;
      return std::nullopt;
    }
  }
}

// The descriptor that a path's first names give, as "/dev/fd/N" or "/dev/fd/N/…", and the names
// after it.
std::optional<std::pair<int, Path>> DescriptorAndRest(const Path& path) {
  const Path base = DescriptorName(0).parent_path();
  auto part = path.begin();
  for (const Path& expected : base) {
    if (part == path.end() || *part != expected) return std::nullopt;
    ++part;
  }
  if (part == path.end()) return std::nullopt;
  const std::string& number = part->native();
  int descriptor = -1;
  const auto [end, error] =
      std::from_chars(number.data(), number.data() + number.size(), descriptor);
  if (error != std::errc() || end != number.data() + number.size() || descriptor < 0 ||
      fcntl(descriptor, F_GETFD) < 0) {
    return std::nullopt;
  }
  Path rest;
  while (++part != path.end()) rest /= *part;
  return std::pair(descriptor, rest);
}

}  // namespace

Destination::Destination(const Path& path, LastLink last) : error_(Walk(path, last)) {
  if (error_ && folder_ >= 0) close(std::exchange(folder_, -1));
}

Destination::~Destination() {
  if (folder_ >= 0) close(folder_);
}

Path Destination::Shown() const { return folderShown_ / name_; }

std::optional<struct stat> Destination::Status() const {
  struct stat status {};
  if (error_ || fstatat(folder_, name_.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return std::nullopt;
  }
  return status;
}

std::optional<struct stat> Destination::FolderStatus() const {
  struct stat status {};
  if (error_ || fstat(folder_, &status) != 0) return std::nullopt;
  return status;
}

int Destination::Open(int flags, unsigned mode) const {
  if (error_) {
    errno = error_.category() == std::generic_category() ? error_.value() : EACCES;
    return -1;
  }
  return openat(folder_, name_.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                mode);
}

// Name by name, as the system resolves a path, but from folder descriptors, so that a folder on the
// way cannot be swapped for a link between the look and the use. Whether a link is followed is the
// rule's to say (trust.h); the walk only asks.
std::error_code Destination::Walk(const Path& path, LastLink last) {
  if (path.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  std::vector<std::string> names;
  if (const auto held = DescriptorAndRest(path)) {
    folder_ = fcntl(held->first, F_DUPFD_CLOEXEC, 0);
    folderShown_ = DescriptorName(held->first);
    if (held->second.empty()) {
      // The descriptor's own file: its folder cannot be known without asking /proc.
      if (folder_ >= 0) close(std::exchange(folder_, -1));
      return std::make_error_code(std::errc::not_a_directory);
    }
    PushNames(held->second, names);
  } else {
    PushNames(path, names);
    const bool absolute = path.is_absolute();
    folder_ = open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    folderShown_ = absolute ? "/" : "";
  }
  if (folder_ < 0) return LastError();
  if (names.empty()) names.emplace_back(".");  // The root itself.

  for (int links = 0; !names.empty();) {
    std::string name = std::move(names.back());
    names.pop_back();
    if (name == "." && !names.empty()) continue;
    const bool atLast = names.empty();
    struct stat entry {};
    if (fstatat(folder_, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT && atLast) {
        name_ = std::move(name);
        return {};
      }
      return LastError();
    }
    if (S_ISLNK(entry.st_mode) && (!atLast || last == LastLink::Follow)) {
      struct stat folder {};
      if (fstat(folder_, &folder) != 0) return LastError();
      if (!TrustsEntry(folder, entry.st_uid)) {
        untrustedLink_ = folderShown_ / name;
        return MakeError(TrustError::UntrustedLink);
      }
      if (++links > MaxLinks) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
      const auto target = LinkText(folder_, name);
      if (!target) return LastError();
      if (target->empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
      if (target->front() == '/') {
        const int root = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (root < 0) return LastError();
        close(std::exchange(folder_, root));
        folderShown_ = "/";
      }
      PushNames(*target, names);
      continue;
    }
    if (atLast) {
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

std::optional<int> NamedDescriptor(const Path& path) {
  const auto held = DescriptorAndRest(path);
  if (!held || !held->second.empty()) return std::nullopt;
  return held->first;
}

std::optional<struct stat> StatusOf(const Path& path, LastLink last) {
  if (const auto descriptor = NamedDescriptor(path)) {
    struct stat status {};
    if (fstat(*descriptor, &status) != 0) return std::nullopt;
    return status;
  }
  return Destination(path, last).Status();
}

std::error_code CheckOwner(const Destination& destination) {
  const auto folder = destination.FolderStatus();
  const auto file = destination.Status();
  if (!folder || !file) return {};
  return S_ISREG(file->st_mode) && !TrustsEntry(*folder, file->st_uid)
             ? MakeError(TrustError::OthersFile)
             : std::error_code();
}

std::error_code MakeFolders(const Path& folder) {
  // Each folder on the way is reached as a destination of its own: the walk that reaches it
  // applies the rules to every link above it.
  Path made;
  Path rest = folder;
  if (const auto held = DescriptorAndRest(folder)) {
    // The folder that the descriptor holds is there already.
    made = DescriptorName(held->first);
    rest = held->second;
  }
  for (const Path& part : rest) {
    made /= part;
    if (part.empty() || part == "." || part == "/") continue;
    const Destination step(made, LastLink::Follow);
    if (step.Error()) return step.Error();
    if (mkdirat(step.Folder(), step.Name().c_str(), 0777) != 0 && errno != EEXIST) {
      return LastError();
    }
    const auto entry = step.Status();
    if (!entry) return LastError();
    if (!S_ISDIR(entry->st_mode)) return std::make_error_code(std::errc::not_a_directory);
  }
  return {};
}

}  // namespace quorvane
