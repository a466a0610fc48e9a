#include "platform/file_access.h"

#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {
namespace {

constexpr mode_t AllPermissions = 0777;
constexpr mode_t OwnerReadWrite = 0600;

}  // namespace

std::optional<FileAccess> AccessOf(const Path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileAccess{status.st_uid, status.st_gid, status.st_mode & AllPermissions};
}

NarrowedCreation::NarrowedCreation(const std::optional<FileAccess>& access) {
  if (!access) return;
  // The mask is the process's: it is narrowed only for as long as the file is being made, and
  // keeps what the user's own mask takes away.
  const mode_t narrowing = AllPermissions & ~(access->Permissions | OwnerReadWrite);
  previous_ = umask(narrowing);
  umask(*previous_ | narrowing);
}

NarrowedCreation::~NarrowedCreation() {
  if (previous_) umask(*previous_);
}

void GiveAccess(const Path& file, const FileAccess& access) {
  // The owner goes first, since giving a file away clears the permissions that set an id. Errors
  // are ignored: some file systems know no owners or permissions.
  if (chown(file.c_str(), access.Owner, access.Group) != 0) {
    [[maybe_unused]] const int groupOnly =
        chown(file.c_str(), static_cast<uid_t>(-1), access.Group);
  }
  chmod(file.c_str(), access.Permissions);
}

}  // namespace quorvane
