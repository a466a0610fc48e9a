// MPQ archives. Member names ignore the case of letters, and "\" is their only separator.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"

namespace quorvane {

class Archive {
 public:
  // Each answers nothing when the file cannot be opened or is no sound archive.
  static std::optional<Archive> OpenToRead(const Path& path);
  static std::optional<Archive> OpenToChange(const Path& path);
  // The file must be missing or empty. The hash table starts with this many entries, a power of 2.
  static std::optional<Archive> Create(const Path& path, int hashEntries = 1024);

  bool Has(const std::string& member) const;
  std::optional<Bytes> Read(const std::string& member) const;

  // Adds or replaces a member, imploded and encrypted as the game expects of a map.
  [[nodiscard]] bool Write(const std::string& member, ByteSpan contents);
  [[nodiscard]] bool Remove(const std::string& member);
  [[nodiscard]] bool Rename(const std::string& oldName, const std::string& newName);

  // Writes the member list and the tables. On a full disk this may be the only step that fails.
  [[nodiscard]] bool Close();

 private:
  struct Closer {
    void operator()(void* handle) const;
  };

  explicit Archive(void* handle) : handle_(handle) {}

  std::unique_ptr<void, Closer> handle_;
};

}  // namespace quorvane
