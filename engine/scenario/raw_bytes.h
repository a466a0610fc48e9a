// Moving values that have their file layout to and from the bytes of a file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/files.h"

namespace quorvane {

// Without hidden padding, so that every byte written to a file is a known one.
template <typename T>
concept FileLayout = std::has_unique_object_representations_v<T>;

template <FileLayout T>
ByteSpan BytesOfAll(std::span<const T> values) {
  return {reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()};
}

template <FileLayout T>
ByteSpan BytesOf(const T& value) {
  return BytesOfAll(std::span(&value, 1));
}

inline void Append(Bytes& file, ByteSpan bytes) {
  file.insert(file.end(), bytes.begin(), bytes.end());
}

// With a terminating zero.
inline void AppendText(Bytes& file, std::string_view text) {
  Append(file, AsBytes(text));
  file.push_back(0);
}

// Overwrites as much of the values as the bytes cover.
template <FileLayout T>
void OverlayAll(ByteSpan bytes, std::span<T> values) {
  std::copy_n(bytes.begin(), std::min(bytes.size(), values.size_bytes()),
              reinterpret_cast<std::uint8_t*>(values.data()));
}

template <FileLayout T>
void Overlay(ByteSpan bytes, T& value) {
  OverlayAll(bytes, std::span(&value, 1));
}

// The bytes from an offset on; none when it lies beyond them.
inline ByteSpan From(ByteSpan bytes, std::size_t offset) {
  return bytes.subspan(std::min(offset, bytes.size()));
}

// Bytes that are missing count as zeros.
template <FileLayout T>
T ValueAt(ByteSpan bytes, std::size_t offset) {
  T value{};
  Overlay(From(bytes, offset), value);
  return value;
}

// The whole records that the bytes hold.
template <FileLayout Record>
std::vector<Record> RecordsIn(ByteSpan bytes) {
  std::vector<Record> records(bytes.size() / sizeof(Record));
  OverlayAll(bytes, std::span(records));
  return records;
}

// The text up to the first zero, or to the end of the bytes when there is none.
inline std::string_view TextAt(ByteSpan bytes, std::size_t offset) {
  const std::string_view rest = AsText(From(bytes, offset));
  return rest.substr(0, rest.find('\0'));
}

}  // namespace quorvane
