// Finding, reading and safely replacing files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace quorvane {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The entry of `folder` called `name` in any case of letters, preferring the exact spelling. When
// there is none, the path that it would have.
Path FindIgnoringCase(const Path& folder, std::string_view name);

// The contents of a regular file, or nothing when it cannot be read.
std::optional<Bytes> ReadFile(const Path& path);

// What tells whether a regular file is still the one that was read, as it was: a file written anew,
// or replaced by another, has another stamp.
struct FileStamp {
  // Nothing for a file that is missing or not regular.
  static std::optional<FileStamp> Of(const Path& path);
  bool operator==(const FileStamp&) const = default;

  std::uint64_t Device;
  std::uint64_t Node;
  std::int64_t Size;
  std::int64_t Modified;
  std::int64_t ModifiedNanoseconds;
  std::int64_t Changed;
  std::int64_t ChangedNanoseconds;
};

// Overwrites a file in place, following a link. Only for a file that this process has just made:
// a failure leaves part of the new contents.
[[nodiscard]] std::error_code WriteScratchFile(const Path& path, ByteSpan contents);

// Whether a file has grown to the largest size that this process may give a file. Some libraries
// take the short write there for a full disk.
bool ReachedFileSizeLimit(const Path& file);

// Deletes every file and link in a folder, but no subfolder and nothing that a link leads to. A
// link in the folder's own place is deleted as a link: nothing is listed or deleted through it.
// Errors are ignored.
void EmptyFolder(const Path& folder);
// Empties a folder as above, then removes it.
void RemoveFolder(const Path& folder);

// Whether to wait until a new file is on the disk. A copy that can be made again need not.
enum class Flush { Yes, No };

// What a replacement makes of a link at the target's name. A document is reached through its
// links. A file that a program keeps for itself is replaced at its name, whatever stands there: a
// link, a pipe or a copy cut short is put aside unopened, and only a folder there stops it.
enum class Links { Follow, Replace };

// Creates or replaces a file in one step. A failure leaves the old file as it was.
[[nodiscard]] std::error_code ReplaceFile(const Path& path, ByteSpan contents,
                                          Flush flush = Flush::Yes, Links links = Links::Follow);

// The error of a link that is not followed: one that another user made in a folder that others may
// write to and that has the sticky bit, as the system's own protection of links has it.
std::error_code UntrustedLinkError();
// The first such link on the way from `path` to the file that it names, if there is one.
std::optional<Path> UntrustedLink(const Path& path);

// Why a file could not be written, created, renamed or deleted, in a sentence for the user:
// "The disk is read-only."
std::string DescribeWriteError(const Path& file, std::error_code error);

// A new file that is built beside its target and then takes its place in one step, so that the
// target is always the whole old file or the whole new one. A link is followed, unless another user
// planted it (UntrustedLink), and permissions are kept; with Links::Replace, the name itself is
// replaced. Without a successful Commit nothing is left behind.
class FileReplacement {
 public:
  explicit FileReplacement(const Path& target, Links links = Links::Follow);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Whether a file is a draft that this process is building.
  static bool IsDraft(const Path& file);
  // Deletes the drafts in a folder that were left by a process that no longer runs, as when a save
  // was killed. A draft that its writer still holds, or any other file, stays.
  static void RemoveAbandonedDrafts(const Path& folder);

  // Why the draft could not be created, if so.
  std::error_code Error() const { return error_; }
  // The file to write. It exists, and is empty at first.
  const Path& Draft() const { return draft_; }
  // Flushes the draft to the disk and renames it over the target. When the target is itself a
  // draft, the flush is left to the commit of that one.
  [[nodiscard]] std::error_code Commit(Flush flush = Flush::Yes);

 private:
  std::error_code CreateDraft();
  std::error_code MakeDraft(unsigned mode);

  Links links_;
  Path target_;
  Path draft_;
  int hold_ = -1;  // Locks the draft, for writers whose process ids mean nothing here.
  std::error_code error_;
};

// A second name for an existing file, free of any character that a library might take for syntax.
// It leads to the file for as long as this object lives.
class PlainName {
 public:
  explicit PlainName(const Path& file);
  ~PlainName();
  PlainName(const PlainName&) = delete;
  PlainName& operator=(const PlainName&) = delete;

  Path Get() const;

 private:
  int descriptor_;
};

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
