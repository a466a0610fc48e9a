// An archive's bytes as they lie on the disk, and the cipher that covers them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/files.h"
#include "platform/open_file.h"

namespace quorvane {

// The file that was opened, whatever becomes of its name meanwhile.
class RawFile {
 public:
  explicit RawFile(const Path& path) : file_(path) {}

  bool IsOpen() const { return file_.IsOpen(); }
  // Fewer bytes where the file ends. Offsets wrap round at 32 bits, which protected maps rely on.
  Bytes Read(std::uint32_t offset, std::size_t size) const { return file_.Read(offset, size); }
  // Taken when it was opened, before anything was read.
  const FileStamp& Stamp() const { return file_.Stamp(); }
  // A name that leads to this file, for StormLib, where the system gives one.
  std::optional<Path> Name() const { return file_.Name(); }
  const OpenFile& Opened() const { return file_; }

 private:
  OpenFile file_;
};

enum class HashKind { Slot, NameA, NameB, Key };

std::uint32_t HashName(std::string_view name, HashKind kind);

// Covers whole 32-bit words only; the rest is stored as it is.
void Decrypt(std::span<std::uint8_t> bytes, std::uint32_t key);

// The 32-bit word with this index, which the bytes must hold.
std::uint32_t WordAt(ByteSpan bytes, std::size_t index);

}  // namespace quorvane
