/*
 * Looks names up without regard to letter case, reads whole regular files through OpenFile, and
 * checks a file's size against the process's limit.
 */
#include "platform/files.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/destination.h"
#include "platform/open_file.h"
#include "platform/text.h"

namespace quorvane {

namespace fs = std::filesystem;

Path FindIgnoringCase(const Path& folder, std::string_view name) {
  Path exact = folder.native() + '/' + std::string(name);
  std::error_code error;
  if (fs::exists(exact, error)) return exact;
  // A folder that cannot be listed gives the end iterator, so the exact path comes back as for a
  // missing entry.
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (EqualIgnoringCase(entry->path().filename().native(), name)) return entry->path();
  }
  return exact;
}

std::optional<Bytes> ReadFile(const Path& path) {
  OpenFile file(path);
  if (!file.IsOpen()) return std::nullopt;
  Bytes contents = file.Read(0, file.Stamp().Size);
  // A file that shrank after its stamp was taken counts as unreadable rather than coming back cut
  // short.
  if (std::ssize(contents) != file.Stamp().Size) return std::nullopt;
  return contents;
}

bool ReachedFileSizeLimit(const Path& file) {
  rlimit limit{};
  const auto status = StatusOf(file);
  return getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && status &&
         static_cast<rlim_t>(status->st_size) >= limit.rlim_cur;
}

}  // namespace quorvane
