// A regular file opened for reading, which stays the file that was opened whatever becomes of its
// name, and the stamp that tells whether a name still leads to the same file as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/files.h"

namespace quorvane {

// A file written anew, or replaced by another, has another stamp.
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

// A name that leads to the file or folder of a descriptor of this process, for as long as it is
// open: "/dev/fd/N".
Path DescriptorName(int descriptor);

// Opens the null device on any of the standard descriptors (input, output and error) that is
// closed, so that no file takes its number. StormLib closes descriptor 0 whenever it fails to open
// a file, and would close whatever file held that number.
void ReclaimStandardDescriptors();

// Whether a link at a file's own name is followed.
enum class LastLink { Follow, Refuse };

class OpenFile {
 public:
  // A pipe or a device at the name is not opened, and nothing waits.
  explicit OpenFile(const Path& path, LastLink link = LastLink::Follow);
  ~OpenFile();
  OpenFile(OpenFile&& other) noexcept;
  OpenFile& operator=(OpenFile&& other) noexcept;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  // The file as it was when it was opened: a change since then is not seen here.
  const FileStamp& Stamp() const { return stamp_; }
  // Fewer bytes where the file ends.
  Bytes Read(std::uint64_t offset, std::size_t size) const;
  // A second name for this very file, as long as this object lives, for libraries that open files
  // by name: it is free of any character that they might take for syntax.
  Path Name() const;

  // For tests: runs after each read, as another program might act at that moment.
  static void AfterEachRead(std::function<void()> hook);

 private:
  int descriptor_ = -1;
  FileStamp stamp_{};
};

}  // namespace quorvane
