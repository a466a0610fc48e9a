// Replacing a file in one step, so that its name always leads to the whole old file or the whole
// new one, and keeping a file of the program's own.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/destination.h"
#include "platform/files.h"
#include "platform/open_file.h"

namespace quorvane {

// Whether to wait until a new file is on the disk. A copy that can be made again need not.
enum class Flush { Yes, No };

// Creates or replaces a file in one step. A failure leaves the old file as it was.
//
// A document is reached through its links (LastLink::Follow). A file that a program keeps for
// itself is replaced at its name whatever stands there (LastLink::Stop): a link, a pipe or a copy
// cut short is put aside unopened, and only a folder there stops it. A new file takes no more of
// `widest` than it would anyway, as a copy takes no more than what it copies.
[[nodiscard]] std::error_code ReplaceFile(const Path& path, ByteSpan contents,
                                          Flush flush = Flush::Yes,
                                          LastLink last = LastLink::Follow, unsigned widest = 0777);

// A new file that is built beside its target and then takes its place in one step. Links on the
// way are followed unless the rules of trust.h say otherwise, and the old file's owner and
// permissions are kept. A file that those rules do not trust is not replaced. Without a successful
// Commit nothing is left behind.
//
// The draft is made, written, flushed and given its owner through one descriptor, and the program
// never opens its name again. Where others may rename entries in the target's folder
// (OthersMayRename), it lies in a folder of its own there that nobody else may change, so that
// they cannot slip something else in its place. The program's own code reaches it through Draft(),
// a name of that descriptor; libraries that open files by name, through LibraryName().
class FileReplacement {
 public:
  // The draft is made with no permission beyond `widest`, as a copy takes none that what it copies
  // lacks; but its owner may always read and write it while it is built.
  explicit FileReplacement(const Path& target, LastLink last = LastLink::Follow,
                           unsigned widest = 0777);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Deletes the drafts in a folder that were left by a process of this user's that no longer runs,
  // as when a save was killed. A draft that its writer still holds, or anything that may be
  // something else under a draft's name, stays: where others may rename entries, only a private
  // folder of drafts that holds nothing but its draft is surely one.
  static void RemoveAbandonedDrafts(const Path& folder);

  // Why the draft could not be created, if so.
  std::error_code Error() const { return error_; }
  // The name by which to write the draft, which leads to it for as long as this object lives. It
  // exists, and is empty at first. When the target is itself a draft of this process, the work is
  // done in that one, and this is its name.
  const Path& Draft() const { return draftName_; }
  // The name by which a library that opens files by name reaches the draft: Draft() where the
  // system leads it there (which needs /proc), else the draft's path where nobody else may change
  // its folder. Nothing otherwise: the error names /proc.
  std::optional<Path> LibraryName(std::error_code& error) const;
  // The new file takes this owner and these permissions, as a backup takes its map's. Its draft
  // should have been made with no permission that `like` lacks (see the constructor).
  void TakeOwnerAndPermissionsOf(const struct stat& like);
  // Whether the draft is another replacement's, changed in place (see Draft).
  bool InPlace() const { return inPlace_; }
  // The folder in which the target lies, after the links on the way.
  const Path& Folder() const { return folderShown_; }
  // The file that stood at the target's name when the replacement started, opened for reading
  // through the folder that holds it, or the draft that this one works in: what a change of the
  // file reads, so that the commit replaces the very file that was read. Nothing where no regular
  // file stood there. Once it is opened, Commit refuses when another file has taken the name.
  std::optional<OpenFile> OpenTarget();
  // Makes the draft hold these bytes and nothing else.
  [[nodiscard]] std::error_code Write(ByteSpan contents);
  // Flushes the draft to the disk and renames it over the target. In place, the flush is left to
  // the commit of the draft that this one works in.
  [[nodiscard]] std::error_code Commit(Flush flush = Flush::Yes);

  // After a successful Commit, the descriptor of the file that now stands at the target's name,
  // open for writing at its end. The caller closes it.
  int Keep();

 private:
  std::error_code Start(const Path& target);
  std::error_code MakeDraft(unsigned mode);
  int DraftFolder() const;

  LastLink last_;
  unsigned widest_;
  std::unique_ptr<Destination> target_;
  Path folderShown_;
  std::string draftFile_;  // The draft's name, in the target's folder or in the private one.
  std::string privateName_;
  int privateFolder_ = -1;  // Where others may change the target's folder. It holds the lock.
  Path draftName_;
  int descriptor_ = -1;  // Of the draft, open for writing, and holding its lock.
  bool inPlace_ = false;
  bool committed_ = false;
  // The old file's, read once when the save starts.
  bool keepOwner_ = false;
  // Of what OpenTarget opened, which only that file may be when the draft takes its place.
  std::optional<std::pair<dev_t, ino_t>> read_;
  unsigned owner_ = 0;
  unsigned group_ = 0;
  unsigned permissions_ = 0;
  std::error_code error_;
};

// A file that a program keeps for itself and writes as it goes, such as a trace. It starts empty in
// place of whatever stood at its name, which is neither opened nor waited for. Errors are ignored.
class OwnFile {
 public:
  explicit OwnFile(const Path& path);
  ~OwnFile();
  OwnFile(const OwnFile&) = delete;
  OwnFile& operator=(const OwnFile&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  void Append(std::string_view text);

 private:
  int descriptor_ = -1;
};

}  // namespace quorvane
