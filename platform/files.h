// Finding and reading files, and the byte types that the whole program passes them in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// The contents of a regular file, or nothing when it cannot be read. A pipe or a device at the
// name is not waited for.
std::optional<Bytes> ReadFile(const Path& path);

// Whether a file has grown to the largest size that this process may give a file. Some libraries
// take the short write there for a full disk.
bool ReachedFileSizeLimit(const Path& file);

}  // namespace quorvane
