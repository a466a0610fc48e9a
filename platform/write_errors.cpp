/*
 * Turns an error code and the path it concerns into one sentence. Errors with a category or
 * meaning of the program's own are sorted out first, then errno values, and what is left gets the
 * system's message. Several answers depend on walking the path again, so they describe what stands
 * there now, not at the moment of the failure.
 */
#include "platform/write_errors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "platform/destination.h"
#include "platform/open_file.h"
#include "platform/trust.h"

namespace quorvane {
namespace {

bool Exists(const Destination& file) { return file.Status().has_value(); }

std::string TrustReason(const Path& file, TrustError error) {
  // The error code carries no path, so this second walk finds the link or file to name. If it
  // meets no such link any more, the path as given is named instead.
  const Destination target(file, LastLink::Follow);
  switch (error) {
    case TrustError::UntrustedLink:
      return "The link " +
             (target.UntrustedLink().empty() ? file : target.UntrustedLink()).native() +
             " was made by another user in a folder that others may write to, so Quorvane does "
             "not follow it.";
    case TrustError::OthersFile:
      return "The file " + (target.Error() ? file : target.Shown()).native() +
             " belongs to another user and is in a folder that others may write to, so Quorvane "
             "does not write to it.";
    case TrustError::DraftTakenAway:
      return "Another user took every name that a new file could have in that folder.";
  }
  return {};
}

}  // namespace

std::string DescribeWriteError(const Path& file, std::error_code error) {
  if (file.empty()) return "No file was named.";
  if (IsTrustError(error)) return TrustReason(file, static_cast<TrustError>(error.value()));
  if (error == NoDescriptorNamesError()) {
    return "Quorvane writes a new map through the name that the system gives an open file, under "
           "/dev/fd, which needs /proc to be mounted. Without it, maps are saved only in folders "
           "that nobody else may change.";
  }
  const Destination target(file, LastLink::Follow);
  // Only in the generic category are the numbers errno values. Others become 0, which matches no
  // case, so they end with their own message below.
  switch (error.category() == std::generic_category() ? error.value() : 0) {
    case EACCES:
    case EPERM:
      // The access check also fails for a missing file, so existence is asked first; a file that
      // is missing or writable leaves the folder to blame.
      return Exists(target) && faccessat(target.Folder(), target.Name().c_str(), W_OK, 0) != 0
                 ? "The file is write-protected."
                 : "The folder cannot be written to.";
    case EROFS:
      return "The disk is read-only.";
    case EISDIR:
      return "A folder has that name.";
    case ENOENT:
      // An error of the walk means that the folder was not reached; without one, only the last
      // name is missing.
      return target.Error() ? "The folder does not exist." : "The file does not exist.";
    case ENOTDIR:
      return "Part of the path is a file, not a folder.";
    case EFBIG:
      return "The file would be larger than the system lets a file be.";
    case ENOSPC:
    // A used-up quota is reported as a full disk too.
    case EDQUOT:
      return "The disk is full.";
    case ENAMETOOLONG:
      return "The name is too long.";
    case ELOOP:
      return "Its links lead round in a circle.";
    case ECANCELED:
      return "Another file took its name while it was being changed, so that one is left alone.";
    case ENOTSUP:
      return "It is not a plain file but a device, a pipe or the like, which is not replaced.";
    default:
      break;
  }
  std::string reason = error.message();
  if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(reason[0]));
  return reason + '.';
}

}  // namespace quorvane
