// What another user may have put in the way of a file that this program writes, in a folder that
// others may write to: a link, a file of theirs, or a folder swapped for a link. The rules that
// the system itself applies there, where it is set to, are applied here whether it is or not.
#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace quorvane {

// The errors of the rules below, which DescribeWriteError puts in words.
enum class SharedFolderError {
  // A link that another user made in a folder that others may write to and that has the sticky
  // bit, as /tmp: the system follows it only for its owner or the folder's, and so do we.
  UntrustedLink = 1,
  // A regular file of another user in such a folder, which the system would not let the user
  // write into or replace, and nor do we.
  OthersFile,
  // Another user took every name that the draft of a replacement might have had.
  DraftTakenAway,
};
std::error_code MakeError(SharedFolderError error);
// The first of these, for callers that know it by itself.
std::error_code UntrustedLinkError();

// Where a path leads, reached through open folders so that nothing can be swapped on the way. Every
// link on the way is followed, folders' links too, unless another user planted it.
class Destination {
 public:
  // With `followLast` false, a link at the last name is the destination itself.
  Destination(const Path& path, bool followLast);
  ~Destination();
  Destination(const Destination&) = delete;
  Destination& operator=(const Destination&) = delete;

  // Why the destination could not be reached.
  std::error_code Error() const { return error_; }
  // The folder that holds the destination, opened without following a link. A descriptor for the
  // *at calls; -1 after an error.
  int Folder() const { return folder_; }
  // The destination's name in that folder.
  const std::string& Name() const { return name_; }
  // The destination as a path, after the links, and the folder that holds it: for messages.
  Path Shown() const;
  Path FolderShown() const { return folderShown_.empty() ? Path(".") : folderShown_; }
  // The link that was not followed, after UntrustedLink.
  const Path& UntrustedLink() const { return untrustedLink_; }

 private:
  std::error_code Walk(const Path& path, bool followLast);

  int folder_ = -1;
  Path folderShown_;
  std::string name_;
  Path untrustedLink_;
  std::error_code error_;
};

// Nothing, or OthersFile when what stands at the destination is a regular file that belongs to
// neither the user nor the folder's owner, in a folder that others may write to and that has the
// sticky bit.
std::error_code CheckOwner(const Destination& destination);

// Makes a folder and those above it that are missing, as create_directories() does, but through no
// link that another user planted on the way.
std::error_code MakeFolders(const Path& folder);

// The permissions that a file which replaces another may take from it: never the set-user-ID,
// set-group-ID or sticky bits.
unsigned KeptPermissions(unsigned mode);

}  // namespace quorvane
