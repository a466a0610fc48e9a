// Where a path leads, reached name by name through open folders, so that nothing can be swapped on
// the way, and with the rules of trust.h at every link: what another user may have put in the way
// of a file that the program reads or writes, in a folder that others may write to.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace quorvane {

// Whether a link at a path's last name is followed. Where it is not, the link itself is the
// destination: opening it for reading is refused, and a replacement replaces the link.
enum class LastLink { Follow, Stop };

// A path that begins with a descriptor's name, "/dev/fd/N", is walked from that descriptor itself,
// as held, without asking the system what the name leads to: that needs /proc, and a folder's name
// may have changed since it was opened.
class Destination {
 public:
  Destination(const Path& path, LastLink last);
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
  // The link that was not followed, after TrustError::UntrustedLink.
  const Path& UntrustedLink() const { return untrustedLink_; }

  // What stands at the destination, without following a link there; nothing where nothing does.
  std::optional<struct stat> Status() const;
  // The status of the folder that holds the destination.
  std::optional<struct stat> FolderStatus() const;
  // Opens what stands at the destination without following a link there and without waiting on a
  // pipe, as open() with these flags; -1 with errno set on failure.
  int Open(int flags, unsigned mode = 0) const;

 private:
  std::error_code Walk(const Path& path, LastLink last);

  int folder_ = -1;
  Path folderShown_;
  std::string name_;
  Path untrustedLink_;
  std::error_code error_;
};

// The open descriptor that a path names as a whole, as "/dev/fd/N" does; nothing for other paths.
std::optional<int> NamedDescriptor(const Path& path);

// What stands at a path, reached as a Destination is; nothing when the path cannot be walked or
// nothing stands there. A path that names a descriptor as a whole gives that descriptor's file.
std::optional<struct stat> StatusOf(const Path& path, LastLink last = LastLink::Follow);

// Nothing, or TrustError::OthersFile when what stands at the destination is a regular file that
// the rules of trust.h do not let the program write into or replace.
std::error_code CheckOwner(const Destination& destination);

// Makes a folder and those above it that are missing, as create_directories() does, but through no
// link that another user planted on the way.
std::error_code MakeFolders(const Path& folder);

}  // namespace quorvane
