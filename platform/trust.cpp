/*
 * Judges from a folder's mode bits and owner whether other users could plant or swap entries
 * there, and packs refusals into std::error_code. The answers are only as fresh as the caller's
 * stat. MakeError and IsTrustError share one category object.
 */
#include "platform/trust.h"

#include <unistd.h>

#include <string>

namespace quorvane {
namespace {

class TrustCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "trust"; }
  std::string message(int error) const override {
    switch (static_cast<TrustError>(error)) {
      case TrustError::UntrustedLink:
        return "a link that another user made in a folder that everyone may write to";
      case TrustError::OthersFile:
        return "a file of another user in a folder that everyone may write to";
      case TrustError::DraftTakenAway:
        return "another user took every name that a new file could have there";
    }
    return "another user's entry";
  }
};

const TrustCategory category;

}  // namespace

bool OpenToEveryone(const struct stat& folder) { return (folder.st_mode & S_IWOTH) != 0; }

bool TrustsEntry(const struct stat& folder, uid_t owner) {
  return !OpenToEveryone(folder) || owner == geteuid() || owner == folder.st_uid;
}

// Group write counts here, unlike in OpenToEveryone: the user's own folder with mode 0775 gives
// true, while root's with 1777 gives false thanks to the sticky bit.
bool OthersMayRename(const struct stat& folder) {
  const bool owned = folder.st_uid == geteuid() || folder.st_uid == 0;
  const bool othersWrite = (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  // With the sticky bit, others may add entries but not take the user's away.
  return !owned || (othersWrite && (folder.st_mode & S_ISVTX) == 0);
}

// 04755 becomes 0755.
unsigned KeptPermissions(unsigned mode) { return mode & (S_IRWXU | S_IRWXG | S_IRWXO); }

std::error_code MakeError(TrustError error) { return {static_cast<int>(error), category}; }

// Categories compare by address, so an equal number from another category does not match.
bool IsTrustError(std::error_code error) { return error.category() == category; }

}  // namespace quorvane
