#include "archive/archive.h"

#include <StormLib.h>
#include <algorithm>
#include <cstring>
#include <utility>

#include "archive/sectors.h"
#include "archive/vetting.h"
#include "platform/open_file.h"
#include "platform/text.h"

namespace quorvane {
namespace {

constexpr std::string_view LineEnds = "\r\n";
constexpr std::size_t MaxNameLength = 1024;
// A few bytes can unpack to gigabytes. No sound or scenario comes near this.
constexpr std::size_t MaxMemberSize = 256 << 20;

using Member = std::unique_ptr<void, decltype(&SFileCloseFile)>;

Member OpenMember(HANDLE archive, const std::string& name) {
  HANDLE file = nullptr;
  if (!SFileOpenFileEx(archive, name.c_str(), SFILE_OPEN_FROM_MPQ, &file)) file = nullptr;
  return {file, &SFileCloseFile};
}

// Of an offset, only the 32 bits that the game's format has.
std::uint32_t Info(HANDLE handle, SFileInfoClass what) {
  std::uint64_t value = 0;
  SFileGetFileInfo(handle, what, &value, sizeof(value), nullptr);
  return static_cast<std::uint32_t>(value);
}

// The name by which StormLib is to reach the file that was opened as `file`: its name under
// /dev/fd, where the system gives it one. Elsewhere, as where /proc is not mounted, the path
// itself, which is then checked to lead to the same file once StormLib has opened it. StormLib
// finds syntax in a path: a prefix such as "http:", and a second path after a "*".
std::optional<Path> NameForStorm(const Path& path, const OpenFile& file) {
  if (auto name = file.Name()) return name;
  if (NamedDescriptor(path) || path.native().find('*') != std::string::npos) return std::nullopt;
  return Path(".") / path;
}

bool IsStill(const Path& path, const FileStamp& stamp) {
  const auto status = StatusOf(path);
  return status && status->st_dev == stamp.Device && status->st_ino == stamp.Node;
}

// StormLib takes "File00000012.wav" for member number 12, whatever its name.
bool IsNumberName(std::string_view name) {
  constexpr std::string_view prefix = "File";
  constexpr std::size_t dot = 12;
  return name.size() > dot && name[dot] == '.' &&
         EqualIgnoringCase(name.substr(0, prefix.size()), prefix) &&
         name.find_first_not_of("0123456789", prefix.size()) == dot;
}

bool IsReserved(std::string_view name) {
  return EqualIgnoringCase(name, LISTFILE_NAME) || EqualIgnoringCase(name, ATTRIBUTES_NAME) ||
         EqualIgnoringCase(name, SIGNATURE_NAME) || IsNumberName(name);
}

// StormLib renews a member list but has no call to start one. This is what it does to a new
// archive.
void StartMemberList(HANDLE handle) {
  auto* archive = static_cast<TMPQArchive*>(handle);
  archive->dwFlags |= MPQ_FLAG_LISTFILE_NEW;
  archive->dwFileFlags1 = MPQ_FILE_DEFAULT_INTERNAL;
  ++archive->dwReservedFiles;
}

// What StormLib does to a list that it has read itself: the next change renews it.
void RenewMemberList(HANDLE handle) {
  static_cast<TMPQArchive*>(handle)->dwFileFlags1 = MPQ_FILE_DEFAULT_INTERNAL;
}

// StormLib takes an archive whose list it has not read for one that it must not change, lest the
// next list lack the names. The engine has told it the names.
void AllowChanges(HANDLE handle) {
  static_cast<TMPQArchive*>(handle)->dwFlags &= ~MPQ_FLAG_READ_ONLY;
}

// Opening a map reads its scenario, and listing the map's members right after reads it again for
// the names that its strings give: unpacking it once more took as long as the opening.
struct KeptMember {
  bool Matches(const Path& path, const MemberLayout& layout) const {
    return path == File && FileStamp::Of(path) == Stamp &&
           std::memcmp(&layout, &Layout, sizeof(layout)) == 0;
  }

  Path File;
  // Of the file that the member was read from, taken before it was read: a file that replaced it
  // meanwhile has another.
  FileStamp Stamp{};
  MemberLayout Layout{};
  Bytes Contents;
};

KeptMember kept;

// The editor lists a map's members and extracts each of them right after opening it, one call
// apiece: opening and vetting the archive anew for each took most of that time.
struct SharedArchive {
  Path File;
  FileStamp Stamp{};
  std::optional<Archive> Opened;
};

SharedArchive shared;

}  // namespace

void Archive::Closer::operator()(void* handle) const { SFileCloseArchive(handle); }

Archive::Archive(void* handle, const Path& path, RawFile file)
    : handle_(handle), path_(path), file_(std::move(file)) {}

std::optional<Archive> Archive::Open(const Path& path, std::uint32_t flags) {
  // A pipe is not opened, so nothing waits for it.
  RawFile file(path);
  if (!file.IsOpen() || !IsSafeToOpen(file)) return std::nullopt;
  // The file that was vetted, even if another has taken its name since.
  const auto name = NameForStorm(path, file.Opened());
  if (!name) return std::nullopt;
  const bool byPath = !file.Name();
  HANDLE handle = nullptr;
  const bool opened = SFileOpenArchive(name->c_str(), 0, flags, &handle);
  ReclaimStandardDescriptors();
  if (!opened) return std::nullopt;
  Archive archive(handle, path, std::move(file));
  if (byPath && !IsStill(path, archive.file_.Stamp())) return std::nullopt;
  return archive;
}

std::optional<Archive> Archive::OpenToRead(const Path& path) {
  // Protectors claim a later format, which the game does not look at. Forcing the first one makes
  // an archive read-only, so it cannot be done for changes too.
  return Open(path, MPQ_OPEN_READ_ONLY | MPQ_OPEN_FORCE_MPQ_V1 | MPQ_OPEN_NO_LISTFILE |
                        MPQ_OPEN_NO_ATTRIBUTES);
}

const Archive* Archive::OpenToReadShared(const Path& path) {
  const auto stamp = FileStamp::Of(path);
  if (!stamp) {
    CloseShared();
    return nullptr;
  }
  if (!shared.Opened || shared.File != path || shared.Stamp != *stamp) {
    CloseShared();
    auto archive = OpenToRead(path);
    if (!archive) return nullptr;
    // The stamp of what was opened: a change since makes the next call open it anew.
    const FileStamp opened = archive->file_.Stamp();
    shared = {.File = path, .Stamp = opened, .Opened = std::move(archive)};
  }
  return &*shared.Opened;
}

void Archive::CloseShared() { shared = {}; }

std::optional<Archive> Archive::OpenToChange(const Path& path) {
  if (const auto look = OpenToRead(path); !look || !look->IsSafeToChange({})) return std::nullopt;
  // Its own reader of the list and the attributes overruns its memory on damaged flags and tables
  // of theirs, so it is given neither: the engine's reader tells it the names, by opening each
  // member, which also teaches it the names in the list that it would misread, such as those that
  // begin with a blank. The attributes, which no map has, stay as they are.
  auto archive = Open(path, MPQ_OPEN_NO_LISTFILE | MPQ_OPEN_NO_ATTRIBUTES);
  if (!archive) return std::nullopt;
  AllowChanges(archive->handle_.get());
  for (const std::string& name : archive->ListedMembers()) OpenMember(archive->handle_.get(), name);
  if (archive->Has(LISTFILE_NAME)) {
    RenewMemberList(archive->handle_.get());
  } else if (archive->HasRoom()) {
    StartMemberList(archive->handle_.get());
  }
  return archive;
}

std::optional<Archive> Archive::Create(const Path& path, int hashEntries) {
  SFILE_CREATE_MPQ settings{};
  settings.cbSize = sizeof(settings);
  settings.dwMpqVersion = MPQ_FORMAT_VERSION_1;
  settings.dwFileFlags1 = MPQ_FILE_DEFAULT_INTERNAL;  // A member list, but no attributes.
  settings.dwSectorSize = 4096;
  // The member list takes an entry on top of this count; one more would double the table.
  settings.dwMaxFileCount = hashEntries - 1;
  HANDLE handle = nullptr;
  const auto create = [&](const char* plainPath) {
    return SFileCreateArchive2(plainPath, &settings, &handle);
  };
  // The file is there, empty, as a draft is.
  const OpenFile draft(path);
  const auto plain = NameForStorm(path, draft);
  const bool created = plain && create(plain->c_str());
  ReclaimStandardDescriptors();
  if (!created) return std::nullopt;
  return Archive(handle, path, RawFile(path));
}

bool Archive::Has(const std::string& member) const {
  return SFileHasFile(handle_.get(), member.c_str());
}

std::optional<Bytes> Archive::Read(const std::string& member) const { return Read(member, false); }

std::optional<Bytes> Archive::ReadAndKeep(const std::string& member) const {
  return Read(member, true);
}

std::optional<MemberLayout> Archive::Layout(const std::string& member) const {
  const Member file = OpenMember(handle_.get(), member);
  if (!file || IsNumberName(member)) return std::nullopt;
  return MemberLayout{
      .Offset = Info(handle_.get(), SFileMpqHeaderOffset) + Info(file.get(), SFileInfoByteOffset),
      .StoredSize = Info(file.get(), SFileInfoCompressedSize),
      .Size = Info(file.get(), SFileInfoFileSize),
      .SectorSize = Info(handle_.get(), SFileMpqSectorSize),
      .Flags = Info(file.get(), SFileInfoFlags),
      .Key = Info(file.get(), SFileInfoEncryptionKey)};
}

std::optional<Bytes> Archive::Read(const std::string& member, bool keep) const {
  const auto found = Layout(member);
  if (!found || found->Size > MaxMemberSize) return std::nullopt;
  const MemberLayout& layout = *found;
  if (!keep && kept.Matches(path_, layout)) return std::exchange(kept, {}).Contents;
  auto contents = ReadSectors(file_, layout);
  if (keep && contents) {
    kept = {.File = path_, .Stamp = file_.Stamp(), .Layout = layout, .Contents = *contents};
  }
  return contents;
}

bool Archive::CanList(std::string_view name) const {
  return !name.empty() && name.size() <= MaxNameLength &&
         name.find_first_of(LineEnds) == std::string_view::npos &&
         name.find('\0') == std::string_view::npos && !IsReserved(name) && Has(std::string(name));
}

std::vector<std::string> Archive::ListedMembers() const {
  const Bytes list = Read(LISTFILE_NAME).value_or(Bytes());
  std::vector<std::string> names;
  for (std::string_view rest = AsText(list); !rest.empty();) {
    const std::string_view line = rest.substr(0, rest.find_first_of(LineEnds));
    if (CanList(line)) names.emplace_back(line);
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
  }
  return names;
}

std::optional<Bytes> Archive::Contents() const {
  const auto size = static_cast<std::size_t>(file_.Stamp().Size);
  Bytes contents = file_.Read(0, size);
  if (contents.size() != size) return std::nullopt;
  return contents;
}

bool Archive::IsSafeToChange(const std::vector<std::string>& names) const {
  // For a change StormLib believes the whole header, and crashes when it renews a signature. It
  // puts a new member where the blocks of the old ones end, as they say: over the rest of a member
  // that goes on beyond its block, and far beyond the file's end after a block that does.
  const auto withinBlock = [&](const std::string& name) {
    const auto layout = Layout(name);
    const auto end = layout ? StoredEnd(file_, *layout) : std::nullopt;
    return !end || *end <= layout->StoredSize;
  };
  std::vector<std::string> known = ListedMembers();
  known.insert(known.end(), names.begin(), names.end());
  known.emplace_back(LISTFILE_NAME);
  // A list that cannot be read would be renewed without its names.
  return (Info(handle_.get(), SFileMpqFlags) & MPQ_FLAG_MALFORMED) == 0 &&
         !(Has(LISTFILE_NAME) && !Read(LISTFILE_NAME)) && !Has(SIGNATURE_NAME) &&
         quorvane::IsSafeToChange(file_, known) && std::ranges::all_of(known, withinBlock);
}

// One entry for a new member, and one that the member list may need.
bool Archive::HasRoom() const {
  return Info(handle_.get(), SFileMpqNumberOfFiles) + 2 <= SFileGetMaxFileCount(handle_.get());
}

// The tables can grow only when every member's name is known. If not, they may still have room.
void Archive::MakeRoom() {
  if (!HasRoom()) SFileSetMaxFileCount(handle_.get(), 2 * SFileGetMaxFileCount(handle_.get()) - 1);
}

bool Archive::Write(const std::string& member, ByteSpan contents) {
  constexpr DWORD flags =
      MPQ_FILE_IMPLODE | MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY | MPQ_FILE_REPLACEEXISTING;
  if (contents.size() > MaxMemberSize) return false;
  // Opened, not just looked up: StormLib must have learnt the name of a member that it replaces.
  if (!OpenMember(handle_.get(), member)) MakeRoom();
  HANDLE file = nullptr;
  if (!SFileCreateFile(handle_.get(), member.c_str(), 0, contents.size(), 0, flags, &file)) {
    return false;
  }
  const bool written = contents.empty() || SFileWriteFile(file, contents.data(), contents.size(),
                                                          MPQ_COMPRESSION_PKWARE);
  bytesWritten_ += contents.size();
  written_.push_back(member);
  return SFileFinishFile(file) && written;
}

bool Archive::Remove(const std::string& member) {
  const std::vector<std::string> names = ListedMembers();
  if (!SFileRemoveFile(handle_.get(), member.c_str(), 0)) return false;
  // The archive may shrink to end before an empty member, which would then be lost.
  return std::ranges::all_of(names, [this](const std::string& name) {
    const Member file = OpenMember(handle_.get(), name);
    return !file || Info(file.get(), SFileInfoFileSize) > 0 || Write(name, {});
  });
}

bool Archive::Rename(const std::string& oldName, const std::string& newName) {
  // StormLib's own renaming ends the process on an empty member.
  const auto contents = Read(oldName);
  return contents && !Has(newName) && Remove(oldName) && Write(newName, *contents);
}

bool Archive::Wrote(std::string_view member) const {
  return std::ranges::any_of(
      written_, [&](const std::string& name) { return EqualIgnoringCase(name, member); });
}

std::size_t Archive::Capacity() const { return SFileGetMaxFileCount(handle_.get()); }

bool Archive::Close() { return SFileCloseArchive(handle_.release()); }

// StormLib keeps the system's error numbers; its own lie above them.
std::error_code Archive::LastError() {
  constexpr DWORD firstOwnError = ERROR_BAD_FORMAT;
  const DWORD error = GetLastError();
  return error != ERROR_SUCCESS && error < firstOwnError
             ? std::error_code(static_cast<int>(error), std::generic_category())
             : std::error_code();
}

}  // namespace quorvane
