#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Unlike canonical(), this also follows a link whose target does not exist yet.
Path FollowLinks(Path path) {
  std::error_code error;
  for (int depth = 0; depth < MaxLinkDepth && fs::is_symlink(path, error); ++depth) {
    path = path.parent_path() / fs::read_symlink(path, error);
  }
  return path;
}

Path FolderOf(const Path& file) { return file.has_parent_path() ? file.parent_path() : "."; }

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

std::error_code WriteScratchFile(const Path& path, ByteSpan contents) {
  return WithDescriptor(path, O_WRONLY | O_CREAT | O_TRUNC, NewFileMode,
                        [&](int descriptor) { return WriteAll(descriptor, contents); });
}

std::error_code ReplaceFile(const Path& path, ByteSpan contents, Flush flush) {
  FileReplacement replacement(path);
  if (replacement.Error()) return replacement.Error();
  if (const auto error = WriteScratchFile(replacement.Draft(), contents)) return error;
  return replacement.Commit(flush);
}

FileReplacement::FileReplacement(const Path& target) : target_(FollowLinks(target)) {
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
  const bool exists = stat(target_.c_str(), &old) == 0;
  if (!exists && (errno != ENOENT || !target_.has_filename())) return LastError();
  // A rename would replace anything: a device, or a file that its owner has write-protected.
  if (exists && !S_ISREG(old.st_mode)) {
    return std::make_error_code(S_ISDIR(old.st_mode) ? std::errc::is_a_directory
                                                     : std::errc::not_supported);
  }
  if (exists && access(target_.c_str(), W_OK) != 0) return LastError();

  // The name owes nothing to the target's, which may already be as long as a name can be.
  for (int attempt = 0;; ++attempt) {
    const Path draft = FolderOf(target_) / (DraftStem() + std::to_string(attempt) + ".tmp");
    const auto error =
        WithDescriptor(draft, O_WRONLY | O_CREAT | O_EXCL, exists ? PrivateFileMode : NewFileMode,
                       [](int) { return true; });
    if (!error) {
      draft_ = draft;
      hold_ = open(draft.c_str(), O_RDONLY | O_CLOEXEC);
      if (hold_ >= 0) flock(hold_, LOCK_EX | LOCK_NB);
    }
    if (error != std::errc::file_exists) return error;
  }
}

std::error_code FileReplacement::Commit(Flush flush) {
  if (error_) return error_;
  if (IsDraft(target_)) flush = Flush::No;
  const auto flushed = [flush](int descriptor) {
    return flush == Flush::No || fsync(descriptor) == 0;
  };
  const auto error = WithDescriptor(draft_, O_WRONLY, 0, [&](int descriptor) {
    if (struct stat old{}; stat(target_.c_str(), &old) == 0) {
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
  WithDescriptor(FolderOf(target_), O_RDONLY | O_DIRECTORY, 0, flushed);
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
