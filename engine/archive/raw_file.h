// An archive's bytes as they lie on the disk, and the cipher that covers them.
#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string_view>

#include "platform/files.h"

namespace quorvane {

class RawFile {
 public:
  explicit RawFile(const Path& path) : stream_(path, std::ios::binary) {}

  // Fewer bytes where the file ends. Offsets wrap round at 32 bits, which protected maps rely on.
  Bytes Read(std::uint32_t offset, std::size_t size);

 private:
  std::ifstream stream_;
};

enum class HashKind { Slot, NameA, NameB, Key };

std::uint32_t HashName(std::string_view name, HashKind kind);

// Covers whole 32-bit words only; the rest is stored as it is.
void Decrypt(std::span<std::uint8_t> bytes, std::uint32_t key);

// The 32-bit word with this index, which the bytes must hold.
std::uint32_t WordAt(ByteSpan bytes, std::size_t index);

}  // namespace quorvane
