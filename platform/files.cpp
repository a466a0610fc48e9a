#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <string>
#include <utility>

#include "platform/system.h"
#include "platform/text.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

constexpr mode_t NewFileMode = 0666;  // Narrowed by the user's umask.
constexpr mode_t PrivateFileMode = 0600;
constexpr int MaxLinkDepth = 40;

std::error_code LastError() { return {errno, std::generic_category()}; }

// Opens a file, lets `use` work on the descriptor, and closes it. Answers the first error.
template <typename Use>
std::error_code WithDescriptor(const Path& path, int flags, mode_t mode, Use use) {
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC, mode);
  if (descriptor < 0) return LastError();
  std::error_code error = use(descriptor) ? std::error_code() : LastError();
  if (close(descriptor) != 0 && !error) error = LastError();
  return error;
}

bool WriteAll(int descriptor, ByteSpan rest) {
  while (!rest.empty()) {
    const ssize_t written = write(descriptor, rest.data(), rest.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) rest = rest.subspan(written);
  }
  return true;
}

Path FolderOf(const Path& file) { return file.has_parent_path() ? file.parent_path() : "."; }

// The system follows a link in a folder that others may write to and that has the sticky bit, as
// /tmp, only for its owner or the folder's. Where we follow a link ourselves, the same must hold.
bool MayFollow(const Path& link) {
  struct stat folder {};
  struct stat self {};
  if (lstat(link.c_str(), &self) != 0 || stat(FolderOf(link).c_str(), &folder) != 0) return true;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || self.st_uid == geteuid() || self.st_uid == folder.st_uid;
}

struct Destination {
  Path File;  // Where the links lead, or the first link that may not be followed.
  bool Untrusted = false;
};

// Unlike canonical(), this also follows a link whose target does not exist yet.
Destination FollowLinks(Path path) {
  std::error_code error;
  for (int depth = 0; depth < MaxLinkDepth && fs::is_symlink(path, error); ++depth) {
    if (!MayFollow(path)) return {path, true};
    path = path.parent_path() / fs::read_symlink(path, error);
  }
  return {path};
}

class UntrustedLinkCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "link"; }
  std::string message(int) const override {
    return "a link that another user made in a folder that others may write to";
  }
};

bool Exists(const Path& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

constexpr char DraftPrefix[] = ".quorvane-";
constexpr char DraftSuffix[] = ".tmp";

std::string DraftStem() { return DraftPrefix + std::to_string(getpid()) + '-'; }

bool IsNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

// The process that named a draft ".quorvane-<process>-<attempt>.tmp"; nothing for other names.
std::optional<int> DraftWriter(std::string_view name) {
  if (!name.starts_with(DraftPrefix) || !name.ends_with(DraftSuffix)) return std::nullopt;
  name.remove_prefix(std::size(DraftPrefix) - 1);
  name.remove_suffix(std::size(DraftSuffix) - 1);
  const std::size_t dash = name.find('-');
  if (dash == name.npos || !IsNumber(name.substr(0, dash)) || !IsNumber(name.substr(dash + 1))) {
    return std::nullopt;
  }
  int pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
  return error == std::errc() ? std::optional(pid) : std::nullopt;
}

}  // namespace

Path FindIgnoringCase(const Path& folder, std::string_view name) {
  Path exact = folder.native() + '/' + std::string(name);
  std::error_code error;
  if (fs::exists(exact, error)) return exact;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (EqualIgnoringCase(entry->path().filename().native(), name)) return entry->path();
  }
  return exact;
}

std::optional<Bytes> ReadFile(const Path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  Bytes contents(size);
  if (!file.read(reinterpret_cast<char*>(contents.data()), std::ssize(contents))) {
    return std::nullopt;
  }
  return contents;
}

std::optional<FileStamp> FileStamp::Of(const Path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileStamp{status.st_dev,         status.st_ino,          status.st_size,
                   status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_ctim.tv_sec,
                   status.st_ctim.tv_nsec};
}

std::error_code UntrustedLinkError() {
  static const UntrustedLinkCategory category;
  return {1, category};
}

std::optional<Path> UntrustedLink(const Path& path) {
  const Destination destination = FollowLinks(path);
  return destination.Untrusted ? std::optional(destination.File) : std::nullopt;
}

std::string DescribeWriteError(const Path& file, std::error_code error) {
  if (file.empty()) return "No file was named.";
  if (error == UntrustedLinkError()) {
    return "The link " + UntrustedLink(file).value_or(file).native() +
           " was made by another user in a folder that others may write to, so Quorvane does "
           "not follow it.";
  }
  const Path target = FollowLinks(file).File;
  switch (error.category() == std::generic_category() ? error.value() : 0) {
    case EACCES:
    case EPERM:
      return Exists(target) && access(target.c_str(), W_OK) != 0
                 ? "The file is write-protected."
                 : "The folder cannot be written to.";
    case EROFS:
      return "The disk is read-only.";
    case EISDIR:
      return "A folder has that name.";
    case ENOENT:
      return Exists(FolderOf(target)) ? "The file does not exist." : "The folder does not exist.";
    case ENOTDIR:
      return "Part of the path is a file, not a folder.";
    case EFBIG:
      return "The file would be larger than the system lets a file be.";
    case ENOSPC:
    case EDQUOT:
      return "The disk is full.";
    case ENAMETOOLONG:
      return "The name is too long.";
    case ELOOP:
      return "Its links lead round in a circle.";
    case ENOTSUP:
      return "It is not a plain file but a device, a pipe or the like, which is not replaced.";
    default:
      break;
  }
  std::string reason = error.message();
  if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(reason[0]));
  return reason + '.';
}

bool ReachedFileSizeLimit(const Path& file) {
  rlimit limit{};
  struct stat status {};
  return getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
         stat(file.c_str(), &status) == 0 && static_cast<rlim_t>(status.st_size) >= limit.rlim_cur;
}

void EmptyFolder(const Path& folder) {
  const int descriptor =
      open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    // A link in the folder's place, which O_NOFOLLOW refused. A file there is no folder to empty.
    const bool refused = errno == ELOOP || errno == ENOTDIR;
    if (std::error_code ignored; refused && fs::is_symlink(folder, ignored)) {
      unlink(folder.c_str());
    }
    return;
  }
  DIR* listing = fdopendir(descriptor);
  if (!listing) {
    close(descriptor);
    return;
  }
  // Names, then deletions: a folder that changes while it is read may skip or repeat entries.
  std::vector<std::string> names;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  for (const std::string& name : names) {
    struct stat status {};
    if (fstatat(descriptor, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISDIR(status.st_mode)) {
      unlinkat(descriptor, name.c_str(), 0);
    }
  }
  closedir(listing);
}

void RemoveFolder(const Path& folder) {
  EmptyFolder(folder);
  rmdir(folder.c_str());
}

std::error_code WriteScratchFile(const Path& path, ByteSpan contents) {
  return WithDescriptor(path, O_WRONLY | O_CREAT | O_TRUNC, NewFileMode,
                        [&](int descriptor) { return WriteAll(descriptor, contents); });
}

std::error_code ReplaceFile(const Path& path, ByteSpan contents, Flush flush, Links links) {
  FileReplacement replacement(path, links);
  if (replacement.Error()) return replacement.Error();
  // The draft is new and empty. Truncating it anyway would make some file systems write it out
  // when it is closed, as they do for a file that is emptied and written again in place.
  const auto error = WithDescriptor(replacement.Draft(), O_WRONLY | O_NOFOLLOW, 0,
                                    [&](int descriptor) { return WriteAll(descriptor, contents); });
  return error ? error : replacement.Commit(flush);
}

FileReplacement::FileReplacement(const Path& target, Links links) : links_(links) {
  if (links == Links::Replace) {
    target_ = target;
  } else if (const Destination destination = FollowLinks(target); destination.Untrusted) {
    target_ = destination.File;
    error_ = UntrustedLinkError();
    return;
  } else {
    target_ = destination.File;
  }
  error_ = CreateDraft();
}

FileReplacement::~FileReplacement() {
  if (!draft_.empty()) unlink(draft_.c_str());
  if (hold_ >= 0) close(hold_);
}

bool FileReplacement::IsDraft(const Path& file) {
  return file.filename().native().starts_with(DraftStem());
}

void FileReplacement::RemoveAbandonedDrafts(const Path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    const Path& file = entry->path();
    const auto writer = DraftWriter(file.filename().native());
    if (!writer || ProcessRuns(*writer) || !entry->is_regular_file(error) ||
        entry->is_symlink(error)) {
      continue;
    }
    // A writer on another machine, or in another set of process ids, still holds its draft.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) continue;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) unlink(file.c_str());
    close(descriptor);
  }
}

std::error_code FileReplacement::CreateDraft() {
  struct stat old {};
  if (links_ == Links::Replace && lstat(target_.c_str(), &old) == 0) {
    // Whatever stands at the name goes, unopened; only a folder cannot be renamed over.
    if (S_ISDIR(old.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    return MakeDraft(NewFileMode);
  }
  const bool exists = links_ == Links::Follow && stat(target_.c_str(), &old) == 0;
  if (!exists && (errno != ENOENT || !target_.has_filename())) return LastError();
  // A rename would replace anything: a device, or a file that its owner has write-protected.
  if (exists && !S_ISREG(old.st_mode)) {
    return std::make_error_code(S_ISDIR(old.st_mode) ? std::errc::is_a_directory
                                                     : std::errc::not_supported);
  }
  if (exists && access(target_.c_str(), W_OK) != 0) return LastError();
  return MakeDraft(exists ? PrivateFileMode : NewFileMode);
}

std::error_code FileReplacement::MakeDraft(unsigned mode) {
  // The name owes nothing to the target's, which may already be as long as a name can be.
  for (int attempt = 0;; ++attempt) {
    const Path draft = FolderOf(target_) / (DraftStem() + std::to_string(attempt) + ".tmp");
    // One descriptor creates the draft and holds its lock: opening it again could be refused by
    // the mode that it was made with.
    hold_ = open(draft.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (hold_ >= 0) {
      draft_ = draft;
      flock(hold_, LOCK_EX | LOCK_NB);
      return {};
    }
    if (const auto error = LastError(); error != std::errc::file_exists) return error;
  }
}

std::error_code FileReplacement::Commit(Flush flush) {
  if (error_) return error_;
  if (IsDraft(target_)) flush = Flush::No;
  const auto flushed = [flush](int descriptor) {
    return flush == Flush::No || fsync(descriptor) == 0;
  };
  const auto error = WithDescriptor(draft_, O_WRONLY, 0, [&](int descriptor) {
    if (struct stat old{}; links_ == Links::Follow && stat(target_.c_str(), &old) == 0) {
      // Some file systems know no owners or permissions; that is no reason to lose a save.
      [[maybe_unused]] const int ignored = fchown(descriptor, old.st_uid, old.st_gid);
      fchmod(descriptor, old.st_mode & ALLPERMS);
    }
    return flushed(descriptor);
  });
  if (error) return error;
  if (rename(draft_.c_str(), target_.c_str()) != 0) return LastError();
  draft_.clear();
  if (hold_ >= 0) close(std::exchange(hold_, -1));

  // The new file is in place whether or not its folder can be flushed.
  if (flush == Flush::Yes) WithDescriptor(FolderOf(target_), O_RDONLY | O_DIRECTORY, 0, flushed);
  return {};
}

PlainName::PlainName(const Path& file) : descriptor_(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}

PlainName::~PlainName() {
  if (descriptor_ >= 0) close(descriptor_);
}

Path PlainName::Get() const { return "/dev/fd/" + std::to_string(descriptor_); }

FolderLock::FolderLock(const Path& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      heldElsewhere_(descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 &&
                     errno == EWOULDBLOCK) {}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace quorvane
