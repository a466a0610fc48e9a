// Making archives and their members by hand, and looking into them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "archive/archive.h"

namespace quorvane {

template <typename Value>
std::string Raw(const Value& value) {
  return {reinterpret_cast<const char*>(&value), sizeof(value)};
}

// Bytes that neither repeat soon nor pack well.
inline std::string Noise(std::size_t size, std::uint32_t seed = 1) {
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>((seed = seed * 1664525 + 1013904223) >> 24);
  return bytes;
}

inline void MakeArchive(const Path& path, const std::map<std::string, std::string>& members,
                        int hashEntries = 16) {
  std::filesystem::remove(path);
  Archive archive = Archive::Create(path, hashEntries).value();
  for (const auto& [name, contents] : members) EXPECT_TRUE(archive.Write(name, AsBytes(contents)));
  EXPECT_TRUE(archive.Close());
}

inline std::string MemberOf(const Path& archive, const std::string& member) {
  const auto contents = Archive::OpenToRead(archive).value().Read(member);
  return contents ? std::string(AsText(*contents)) : "(unreadable)";
}

}  // namespace quorvane
