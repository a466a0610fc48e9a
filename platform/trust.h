// Whom the program relies on in a folder that others may change: whose links it follows, whose
// files it reads through them or writes into, and where what it left may have been swapped. The
// system has rules of its own for this, which may be off; these hold whatever it is set to. Every
// check of the kind in the program asks one of the functions here, so this is the one place that
// says what is trusted.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <system_error>

namespace quorvane {

// Whether everyone may add entries to the folder: /tmp, or a folder left open to all, with the
// sticky bit or without it. A group's folder is its members', whom the user trusts as the system
// does.
bool OpenToEveryone(const struct stat& folder);

// Whether the program relies on an entry of this owner in this folder: follows it when it is a
// link (on the way to a file, or at its name, for reading as for writing), and writes into or
// replaces it when it is a file. In a folder open to everyone, only the user's own entries and
// those of the folder's owner are relied on; elsewhere every entry is, as the folder's owner, who
// alone may put one there, is trusted with the folder itself. Asked by the walk of every path
// (Destination) at each link, and by every replacement (FileReplacement) of the file at the name.
bool TrustsEntry(const struct stat& folder, uid_t owner);

// Whether somebody other than the user may rename or delete the folder's entries, and so swap
// something else in for an entry that the program made there: in a folder of another user's, or
// in one that others may write to without the sticky bit. Root may do anything anywhere, so a
// folder of root's that only its owner may change counts as safe. A replacement's draft lies in a
// private folder there (FileReplacement), and only what this process made there, known by device
// and inode, is emptied or deleted (OwnFolder, FileReplacement::RemoveAbandonedDrafts).
bool OthersMayRename(const struct stat& folder);

// The permissions that a file which replaces another may take from it: never the set-user-ID,
// set-group-ID or sticky bits.
unsigned KeptPermissions(unsigned mode);

// What the rules above refused, which DescribeWriteError puts in words.
enum class TrustError {
  // A link that another user made in a folder open to everyone, which is not followed.
  UntrustedLink = 1,
  // A regular file of another user in such a folder, which is neither written into nor replaced.
  OthersFile,
  // Another user took every name that the draft of a replacement might have had.
  DraftTakenAway,
};
std::error_code MakeError(TrustError error);
// Whether an error is one of the above: somebody else's doing, which the user could not tell
// from a plain failure.
bool IsTrustError(std::error_code error);

}  // namespace quorvane
