// MPQ archives. Member names ignore the case of letters, and "\" is their only separator.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "archive/raw_file.h"
#include "archive/sectors.h"
#include "platform/files.h"

namespace quorvane {

class Archive {
 public:
  // Each answers nothing when the file cannot be opened or is no sound archive.
  static std::optional<Archive> OpenToRead(const Path& path);
  static std::optional<Archive> OpenToChange(const Path& path);
  // An archive opened to read that later calls for the same file share: it stays open, and is
  // handed out again, for as long as the file at that path is the same one and unchanged. One is
  // kept at a time. Nothing when OpenToRead would give nothing.
  static const Archive* OpenToReadShared(const Path& path);
  // Closes the shared archive, as before a message that may keep the user a while.
  static void CloseShared();
  // The file must be missing or empty. The hash table starts with this many entries, a power of 2.
  static std::optional<Archive> Create(const Path& path, int hashEntries = 1024);

  bool Has(const std::string& member) const;
  // Nothing, too, for a member that is damaged.
  std::optional<Bytes> Read(const std::string& member) const;
  // For a member that is about to be read again: while its file stays as it is, the next Read of it
  // answers what was kept instead of unpacking it anew. One member is kept at a time.
  std::optional<Bytes> ReadAndKeep(const std::string& member) const;

  // The whole file, as it was opened.
  std::optional<Bytes> Contents() const;
  // Of the file that was opened, before anything was read.
  const FileStamp& Stamp() const { return file_.Stamp(); }
  // Whether a change can be made to a copy of the file without harm, as far as the engine can tell
  // from its list, these names and its tables. Its own reader may still read what a change cannot.
  bool IsSafeToChange(const std::vector<std::string>& names) const;

  // Whether this is the name of a member, and one that a list can hold and a new archive can take.
  bool CanList(std::string_view name) const;
  // Those names in the archive's own list.
  std::vector<std::string> ListedMembers() const;

  // A change that fails may leave the archive broken, so make changes to a draft.

  // Adds or replaces a member, imploded and encrypted as the game expects of a map. The tables
  // grow when they are full.
  [[nodiscard]] bool Write(const std::string& member, ByteSpan contents);
  [[nodiscard]] bool Remove(const std::string& member);
  [[nodiscard]] bool Rename(const std::string& oldName, const std::string& newName);

  // The bytes handed to Write so far, whether it was given this member, and the number of members
  // that the tables have room for.
  std::size_t BytesWritten() const { return bytesWritten_; }
  bool Wrote(std::string_view member) const;
  std::size_t Capacity() const;

  // Writes the member list and the tables. On a full disk this may be the only step that fails.
  [[nodiscard]] bool Close();

  // Why the last call that failed here failed, in the system's terms, where the system said.
  static std::error_code LastError();

 private:
  struct Closer {
    void operator()(void* handle) const;
  };

  Archive(void* handle, const Path& path, RawFile file);

  static std::optional<Archive> Open(const Path& path, std::uint32_t flags);
  std::optional<MemberLayout> Layout(const std::string& member) const;
  std::optional<Bytes> Read(const std::string& member, bool keep) const;
  bool HasRoom() const;
  void MakeRoom();

  std::unique_ptr<void, Closer> handle_;
  Path path_;
  // The file that StormLib was given, read by the same descriptor.
  mutable RawFile file_;
  std::size_t bytesWritten_ = 0;
  std::vector<std::string> written_;
};

}  // namespace quorvane
