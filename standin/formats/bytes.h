// Laying out little-endian binary files.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "platform/files.h"

namespace quorvane {

// Files or archive members by name.
using FileSet = std::map<std::string, Bytes>;

// Lowest byte first: 0x1234 as a 16-bit word becomes 34 12. Higher bits are dropped, and a place
// past the end throws.
template <typename Word>
void Store(Bytes& bytes, std::size_t offset, std::size_t value) {
  for (std::size_t i = 0; i < sizeof(Word); ++i) bytes.at(offset + i) = value >> (8 * i);
}

// Makes room first, because Store does not grow the array.
template <typename Word>
void Append(Bytes& bytes, std::size_t value) {
  bytes.resize(bytes.size() + sizeof(Word));
  Store<Word>(bytes, bytes.size() - sizeof(Word), value);
}

inline void Append(Bytes& bytes, ByteSpan more) {
  for (const std::uint8_t byte : more) bytes.push_back(byte);
}

}  // namespace quorvane
