// A regular file opened for reading, which stays the file that was opened whatever becomes of its
// name, and the stamp that tells whether a name still leads to the same file as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <system_error>

#include "platform/destination.h"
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

// A name for the file or folder of a descriptor of this process, for as long as it is open:
// "/dev/fd/N". The program's own walks (destination.h) take it from the descriptor itself.
Path DescriptorName(int descriptor);

// The descriptor's name, for a library that opens files by name, where the system leads that name
// to this very file (the system's /dev/fd needs /proc). Where it does not, the path that KnowPath
// gave for the file, as long as it leads there; nothing otherwise.
std::optional<Path> LibraryName(int descriptor);
// Tells LibraryName a path of the descriptor's file that nobody else may change, for as long as
// the descriptor is open: until ForgetPath.
void KnowPath(int descriptor, const Path& path);
void ForgetPath(int descriptor);
// That a file could not be handed to such a library, for want of /proc.
std::error_code NoDescriptorNamesError();

// Opens the null device on any of the standard descriptors (input, output and error) that is
// closed, so that no file takes its number. StormLib closes descriptor 0 whenever it fails to open
// a file, and would close whatever file held that number.
void ReclaimStandardDescriptors();

class OpenFile {
 public:
  // A pipe or a device at the name is not opened, and nothing waits. The path is walked as a
  // Destination is, so a link that another user planted on the way is not followed; a link at the
  // name is refused where `last` stops there.
  explicit OpenFile(const Path& path, LastLink last = LastLink::Follow);
  // Takes over a descriptor that is open for reading; holds nothing unless it is a regular file's.
  static OpenFile Adopt(int descriptor);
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
  // by name: it is free of any character that they might take for syntax. Nothing where the system
  // cannot lead a name to it (see LibraryName).
  std::optional<Path> Name() const;
  // A name that the program's own calls reach this very file by, with or without /proc
  // (destination.h), as long as this object lives.
  Path Reach() const { return DescriptorName(descriptor_); }

  // For tests: runs after each read, as another program might act at that moment.
  static void AfterEachRead(std::function<void()> hook);

 private:
  OpenFile() = default;
  // Closes what is not a regular file.
  void TakeStamp();

  int descriptor_ = -1;
  FileStamp stamp_{};
};

}  // namespace quorvane
