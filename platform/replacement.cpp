#include "platform/replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/open_file.h"
#include "platform/system.h"
#include "platform/trust.h"

namespace quorvane {
namespace {

constexpr mode_t NewFileMode = 0666;  // Narrowed by the user's umask.
constexpr mode_t PrivateFileMode = 0600;
constexpr mode_t PrivateFolderMode = 0700;
constexpr int MaxDraftAttempts = 1000;

std::error_code LastError() { return {errno, std::generic_category()}; }

bool WriteAll(int descriptor, ByteSpan rest, off_t offset) {
  while (!rest.empty()) {
    const ssize_t written = pwrite(descriptor, rest.data(), rest.size(), offset);
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) {
      rest = rest.subspan(written);
      offset += written;
    }
  }
  return true;
}

// Whether the name in the folder is the file of the descriptor.
bool IsTheFile(int folder, const std::string& name, int descriptor) {
  struct stat named {};
  struct stat held {};
  return fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         fstat(descriptor, &held) == 0 && named.st_dev == held.st_dev &&
         named.st_ino == held.st_ino;
}

bool OthersMayRename(int folder) {
  struct stat status {};
  return fstat(folder, &status) != 0 || quorvane::OthersMayRename(status);
}

enum class DraftFolderKind { Private, Others, KeepsNoModes };

// Whose a folder made for a draft is. One of this user's that reads as open to others lies on a
// file system that keeps no modes, as FAT: a folder there protects nothing.
DraftFolderKind KindOfDraftFolder(int folder) {
  struct stat status {};
  if (fstat(folder, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
    return DraftFolderKind::Others;
  }
  return (status.st_mode & (S_IRWXG | S_IRWXO)) == 0 ? DraftFolderKind::Private
                                                     : DraftFolderKind::KeepsNoModes;
}

// A folder that this user made for a draft, and nobody else may change.
bool IsDraftFolder(int folder) { return KindOfDraftFolder(folder) == DraftFolderKind::Private; }

constexpr char DraftPrefix[] = ".quorvane-";
constexpr char DraftSuffix[] = ".tmp";
// Of the draft in a private folder of drafts, after the folder's name.
constexpr char InnerSuffix[] = ".new";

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

// Whether a folder of drafts called `name` holds its draft and nothing else, as only a folder of
// drafts does.
bool HoldsOnlyItsDraft(int folder, const std::string& name) {
  const int copy = dup(folder);
  DIR* listing = copy >= 0 ? fdopendir(copy) : nullptr;
  if (!listing) {
    if (copy >= 0) close(copy);
    return false;
  }
  const std::string draft = name + InnerSuffix;
  bool onlyDraft = false;
  int entries = 0;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view present = entry->d_name;
    if (present == "." || present == "..") continue;
    ++entries;
    onlyDraft = present == draft;
  }
  closedir(listing);
  struct stat status {};
  return entries == 1 && onlyDraft &&
         fstatat(folder, draft.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(status.st_mode) && status.st_uid == geteuid();
}

// The drafts that are being built, by the names that they are written by: a save into a draft
// changes that one in place.
struct LiveDraft {
  int Descriptor;
  Path Folder;
};

std::mutex liveLock;
std::map<Path, LiveDraft> liveDrafts;

std::optional<LiveDraft> FindLive(const Path& name) {
  const std::scoped_lock lock(liveLock);
  const auto found = liveDrafts.find(name);
  return found == liveDrafts.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::error_code ReplaceFile(const Path& path, ByteSpan contents, Flush flush, LastLink last,
                            unsigned widest) {
  FileReplacement replacement(path, last, widest);
  if (const auto error = replacement.Error() ? replacement.Error() : replacement.Write(contents)) {
    return error;
  }
  return replacement.Commit(flush);
}

FileReplacement::FileReplacement(const Path& target, LastLink last, unsigned widest)
    : last_(last), widest_(widest), error_(Start(target)) {}

FileReplacement::~FileReplacement() {
  if (!inPlace_ && !committed_ && !draftName_.empty()) {
    const std::scoped_lock lock(liveLock);
    liveDrafts.erase(draftName_);
  }
  if (!committed_ && !inPlace_ && descriptor_ >= 0) {
    ForgetPath(descriptor_);
    unlinkat(DraftFolder(), draftFile_.c_str(), 0);
  }
  if (privateFolder_ >= 0) {
    // Only the folder that this object made: another at its name is somebody else's.
    if (IsTheFile(target_->Folder(), privateName_, privateFolder_)) {
      unlinkat(target_->Folder(), privateName_.c_str(), AT_REMOVEDIR);
    }
    close(privateFolder_);
  }
  if (descriptor_ >= 0) close(descriptor_);
}

void FileReplacement::RemoveAbandonedDrafts(const Path& folder) {
  const int listed = Destination(folder, LastLink::Follow).Open(O_RDONLY | O_DIRECTORY);
  if (listed < 0) return;
  // There, somebody else may have given anything of the user's a draft's name.
  const bool othersMayRename = OthersMayRename(listed);
  DIR* listing = fdopendir(listed);
  if (!listing) {
    close(listed);
    return;
  }
  std::vector<std::string> drafts;
  while (const dirent* entry = readdir(listing)) {
    const auto writer = DraftWriter(entry->d_name);
    if (writer && !ProcessRuns(*writer)) drafts.emplace_back(entry->d_name);
  }
  for (const std::string& name : drafts) {
    // A writer on another machine, or in another set of process ids, still holds its draft.
    const int descriptor =
        openat(listed, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) continue;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
        IsTheFile(listed, name, descriptor)) {
      if (IsDraftFolder(descriptor) && HoldsOnlyItsDraft(descriptor, name)) {
        unlinkat(descriptor, (name + InnerSuffix).c_str(), 0);
        unlinkat(listed, name.c_str(), AT_REMOVEDIR);
      } else if (S_ISREG(status.st_mode) && !othersMayRename) {
        unlinkat(listed, name.c_str(), 0);
      }
    }
    close(descriptor);
  }
  closedir(listing);
}

std::error_code FileReplacement::Start(const Path& target) {
  if (const auto live = FindLive(target)) {
    inPlace_ = true;
    draftName_ = target;
    folderShown_ = live->Folder;
    descriptor_ = fcntl(live->Descriptor, F_DUPFD_CLOEXEC, 0);
    return descriptor_ < 0 ? LastError() : std::error_code();
  }

  target_ = std::make_unique<Destination>(target, last_);
  if (target_->Error()) return target_->Error();
  folderShown_ = target_->FolderShown();
  if (const auto error = CheckOwner(*target_)) return error;

  struct stat old {};
  const int folder = target_->Folder();
  const char* name = target_->Name().c_str();
  const bool exists = fstatat(folder, name, &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return LastError();
  // Whatever stands at the name goes, unopened; only a folder cannot be renamed over.
  if (exists && S_ISDIR(old.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (last_ == LastLink::Stop) return MakeDraft((NewFileMode & widest_) | PrivateFileMode);

  // A rename would replace anything: a device, or a file that its owner has write-protected.
  if (exists && !S_ISREG(old.st_mode)) return std::make_error_code(std::errc::not_supported);
  if (exists && faccessat(folder, name, W_OK, 0) != 0) return LastError();
  if (exists) {
    keepOwner_ = true;
    owner_ = old.st_uid;
    group_ = old.st_gid;
    permissions_ = KeptPermissions(old.st_mode);
  }
  return MakeDraft(exists ? PrivateFileMode : (NewFileMode & widest_) | PrivateFileMode);
}

// The draft is made beside the target. Where somebody else may change the target's folder, it lies
// in a folder of its own there that nobody else may change: they could otherwise put anything at
// the draft's name just before it is renamed over the target. A file system that keeps no modes
// has no such folder to give, and there the draft lies beside the target.
std::error_code FileReplacement::MakeDraft(unsigned mode) {
  const int folder = target_->Folder();
  if (OthersMayRename(folder)) {
    // The name owes nothing to the target's, which may already be as long as a name can be.
    for (int attempt = 0; privateFolder_ < 0; ++attempt) {
      if (attempt == MaxDraftAttempts) return MakeError(TrustError::DraftTakenAway);
      std::string name = DraftStem() + std::to_string(attempt) + DraftSuffix;
      if (mkdirat(folder, name.c_str(), PrivateFolderMode) != 0) {
        if (const auto error = LastError(); error != std::errc::file_exists) return error;
        continue;
      }
      // Another folder may have taken the name in the meantime: the next name will do.
      privateFolder_ =
          openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (privateFolder_ < 0) continue;
      const DraftFolderKind kind = KindOfDraftFolder(privateFolder_);
      // Held before it holds anything, and still at its name: a writer whose process ids mean
      // nothing here may have taken it for a dead save's draft first.
      if (kind == DraftFolderKind::Private && flock(privateFolder_, LOCK_EX | LOCK_NB) == 0 &&
          IsTheFile(folder, name, privateFolder_)) {
        privateName_ = std::move(name);
        break;
      }
      if (kind == DraftFolderKind::KeepsNoModes && IsTheFile(folder, name, privateFolder_)) {
        unlinkat(folder, name.c_str(), AT_REMOVEDIR);
      }
      close(std::exchange(privateFolder_, -1));
      if (kind == DraftFolderKind::KeepsNoModes) break;  // The draft goes beside the target.
    }
  }
  const int at = DraftFolder();
  for (int attempt = 0; descriptor_ < 0; ++attempt) {
    // In a private folder the draft is named after it, which tells it from anything else that may
    // be given the folder's name later.
    draftFile_ = privateFolder_ >= 0 ? privateName_ + InnerSuffix
                                     : DraftStem() + std::to_string(attempt) + DraftSuffix;
    // Open for writing from the start: no name of the draft is ever opened again.
    descriptor_ =
        openat(at, draftFile_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor_ >= 0 && (at != folder || (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 &&
                                              IsTheFile(at, draftFile_, descriptor_)))) {
      break;
    }
    if (descriptor_ >= 0) {
      close(std::exchange(descriptor_, -1));
      continue;
    }
    if (const auto error = LastError(); error != std::errc::file_exists || at != folder) {
      return error;
    }
  }
  draftName_ = DescriptorName(descriptor_);
  const std::scoped_lock lock(liveLock);
  liveDrafts[draftName_] = {descriptor_, folderShown_};
  // Where the system gives open files no names, libraries may reach the draft by its path, as long
  // as nobody else may change the folder that it is in.
  if (privateFolder_ < 0 && !OthersMayRename(folder)) {
    KnowPath(descriptor_, folderShown_ / draftFile_);
  }
  return {};
}

std::error_code FileReplacement::Write(ByteSpan contents) {
  if (error_) return error_;
  // A new draft is empty. Emptying it anyway would make some file systems write it out when it is
  // closed, as they do for a file that is emptied and written again in place.
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) return LastError();
  if (status.st_size > 0 && ftruncate(descriptor_, 0) != 0) return LastError();
  return WriteAll(descriptor_, contents, 0) ? std::error_code() : LastError();
}

std::error_code FileReplacement::Commit(Flush flush) {
  if (error_) return error_;
  if (inPlace_) return {};
  if (keepOwner_) {
    // Some file systems know no owners or permissions; that is no reason to lose a save. The owner
    // goes first, since giving it away clears the permissions that set an id. In a folder open to
    // everyone, nothing is given to a user whose file the rules would not trust there.
    const auto folder = target_->FolderStatus();
    if (folder && TrustsEntry(*folder, owner_)) {
      [[maybe_unused]] const int ignored = fchown(descriptor_, owner_, group_);
    }
    fchmod(descriptor_, permissions_);
  }
  if (flush == Flush::Yes && fsync(descriptor_) != 0) return LastError();

  const int folder = target_->Folder();
  const std::string& name = target_->Name();
  // What OpenTarget read must still stand at the name. Where others may rename entries, another
  // file could still slip in between this look and the rename: the system has no rename that
  // compares first.
  if (const auto now = target_->Status();
      read_ && (!now || std::pair(now->st_dev, now->st_ino) != *read_)) {
    return std::make_error_code(std::errc::operation_canceled);
  }
  if (renameat(DraftFolder(), draftFile_.c_str(), folder, name.c_str()) != 0) return LastError();
  committed_ = true;
  ForgetPath(descriptor_);
  {
    const std::scoped_lock lock(liveLock);
    liveDrafts.erase(draftName_);
  }

  // The new file is in place whether or not its folder can be flushed.
  if (flush == Flush::Yes) {
    if (const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); listed >= 0) {
      fsync(listed);
      close(listed);
    }
  }
  return {};
}

std::optional<OpenFile> FileReplacement::OpenTarget() {
  if (error_) return std::nullopt;
  OpenFile file =
      OpenFile::Adopt(inPlace_ ? fcntl(descriptor_, F_DUPFD_CLOEXEC, 0) : target_->Open(O_RDONLY));
  if (!file.IsOpen()) return std::nullopt;
  read_.emplace(file.Stamp().Device, file.Stamp().Node);
  return file;
}

int FileReplacement::DraftFolder() const {
  return privateFolder_ >= 0 ? privateFolder_ : target_->Folder();
}

std::optional<Path> FileReplacement::LibraryName(std::error_code& error) const {
  error = error_;
  if (error_) return std::nullopt;
  auto name = quorvane::LibraryName(descriptor_);
  if (!name) error = NoDescriptorNamesError();
  return name;
}

void FileReplacement::TakeOwnerAndPermissionsOf(const struct stat& like) {
  keepOwner_ = true;
  owner_ = like.st_uid;
  group_ = like.st_gid;
  permissions_ = KeptPermissions(like.st_mode);
}

int FileReplacement::Keep() {
  if (!committed_ || inPlace_) return -1;
  lseek(descriptor_, 0, SEEK_END);
  return std::exchange(descriptor_, -1);
}

OwnFile::OwnFile(const Path& path) {
  FileReplacement replacement(path, LastLink::Stop);
  if (!replacement.Commit(Flush::No)) descriptor_ = replacement.Keep();
}

OwnFile::~OwnFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

void OwnFile::Append(std::string_view text) {
  if (descriptor_ < 0) return;
  for (ByteSpan rest = AsBytes(text); !rest.empty();) {
    const ssize_t written = write(descriptor_, rest.data(), rest.size());
    if (written < 0 && errno != EINTR) return;
    if (written > 0) rest = rest.subspan(written);
  }
}

}  // namespace quorvane
