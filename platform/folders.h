// Emptying and removing folders that the program keeps for itself, and claiming one.
#pragma once

#include "platform/files.h"

namespace quorvane {

// Deletes every file and link in a folder, but no subfolder and nothing that a link leads to. A
// link in the folder's own place is deleted as a link: nothing is listed or deleted through it.
// Errors are ignored.
void EmptyFolder(const Path& folder);
// Empties a folder as above, then removes it.
void RemoveFolder(const Path& folder);

// Keeps other processes from claiming a folder. The system lifts the claim when the process ends,
// even by a crash.
class FolderLock {
 public:
  explicit FolderLock(const Path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False for a folder that is missing or cannot be locked at all.
  bool HeldElsewhere() const { return heldElsewhere_; }

 private:
  int descriptor_;
  bool heldElsewhere_;
};

}  // namespace quorvane
