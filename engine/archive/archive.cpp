#include "archive/archive.h"

#include <StormLib.h>

namespace quorvane {

void Archive::Closer::operator()(void* handle) const { SFileCloseArchive(handle); }

std::optional<Archive> Archive::OpenToRead(const Path& path) {
  HANDLE handle = nullptr;
  if (!SFileOpenArchive(path.c_str(), 0, MPQ_OPEN_READ_ONLY, &handle)) return std::nullopt;
  return Archive(handle);
}

std::optional<Archive> Archive::OpenToChange(const Path& path) {
  HANDLE handle = nullptr;
  if (!SFileOpenArchive(path.c_str(), 0, 0, &handle)) return std::nullopt;
  return Archive(handle);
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
  if (!SFileCreateArchive2(path.c_str(), &settings, &handle)) return std::nullopt;
  return Archive(handle);
}

bool Archive::Has(const std::string& member) const {
  return SFileHasFile(handle_.get(), member.c_str());
}

std::optional<Bytes> Archive::Read(const std::string& member) const {
  HANDLE file = nullptr;
  if (!SFileOpenFileEx(handle_.get(), member.c_str(), SFILE_OPEN_FROM_MPQ, &file)) {
    return std::nullopt;
  }
  const std::unique_ptr<void, decltype(&SFileCloseFile)> closer(file, &SFileCloseFile);
  Bytes contents(SFileGetFileSize(file, nullptr));
  DWORD read = 0;
  if (!contents.empty() && !SFileReadFile(file, contents.data(), contents.size(), &read, nullptr)) {
    return std::nullopt;
  }
  return contents;
}

bool Archive::Write(const std::string& member, ByteSpan contents) {
  constexpr DWORD flags =
      MPQ_FILE_IMPLODE | MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY | MPQ_FILE_REPLACEEXISTING;
  HANDLE file = nullptr;
  if (!SFileCreateFile(handle_.get(), member.c_str(), 0, contents.size(), 0, flags, &file)) {
    return false;
  }
  const bool written = contents.empty() || SFileWriteFile(file, contents.data(), contents.size(),
                                                          MPQ_COMPRESSION_PKWARE);
  return SFileFinishFile(file) && written;
}

bool Archive::Remove(const std::string& member) {
  return SFileRemoveFile(handle_.get(), member.c_str(), 0);
}

bool Archive::Rename(const std::string& oldName, const std::string& newName) {
  return SFileRenameFile(handle_.get(), oldName.c_str(), newName.c_str());
}

bool Archive::Close() { return SFileCloseArchive(handle_.release()); }

}  // namespace quorvane
