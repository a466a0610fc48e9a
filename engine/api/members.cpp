/*
 * Exports that work on the members of an archive given by its path. No open map is involved, so
 * they use Guard directly, without the handle check that Forward makes.
 */
#include "document/members.h"
#include "api/forward.h"
#include "quorvane/engine.h"

namespace quorvane {

std::int32_t MapGetListFile(const char* archivePath) { return Guard(WriteMemberList, archivePath); }

std::int32_t MapAddFile(const char* archivePath, const char* diskFile, const char* memberName) {
  return Guard(AddMember, archivePath, diskFile, memberName);
}

std::int32_t MapExtractFile(const char* archivePath, const char* memberName, const char* diskFile) {
  // The disk file comes last here but second in MapAddFile, and the compiler cannot tell the
  // strings apart.
  return Guard(ExtractMember, archivePath, memberName, diskFile);
}

std::int32_t MapDeleteFile(const char* archivePath, const char* memberName) {
  return Guard(DeleteMember, archivePath, memberName);
}

std::int32_t MapRenameFile(const char* archivePath, const char* oldName, const char* newName) {
  return Guard(RenameMember, archivePath, oldName, newName);
}

}  // namespace quorvane
