// Giving a file that stands for another, as a backup for its map, no more access than that one.
#pragma once

#include <optional>

#include "platform/files.h"

namespace quorvane {

struct FileAccess {
  unsigned Owner = 0;
  unsigned Group = 0;
  unsigned Permissions = 0;  // Without the bits that set an id, and without the sticky bit.
};

// Whose a file is and who may do what with it, after links; nothing when that cannot be seen.
std::optional<FileAccess> AccessOf(const Path& file);

// While it lives, a file that this process makes takes no permission that `access` lacks, but its
// owner may still read and write it. Without an access, nothing is narrowed.
class NarrowedCreation {
 public:
  explicit NarrowedCreation(const std::optional<FileAccess>& access);
  ~NarrowedCreation();
  NarrowedCreation(const NarrowedCreation&) = delete;
  NarrowedCreation& operator=(const NarrowedCreation&) = delete;

 private:
  std::optional<unsigned> previous_;
};

// Gives a file, after links, this owner and these permissions, as far as the system lets this
// process: only root gives a file away.
void GiveAccess(const Path& file, const FileAccess& access);

}  // namespace quorvane
