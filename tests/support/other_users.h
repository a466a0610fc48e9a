// What other users, and the system, can do to a test's files: plant links, take away permissions
// and mount a folder read-only. Only root can act for others, so these say when they cannot.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/files.h"

namespace quorvane {

// A user that the tests are not: nobody.
inline constexpr uid_t OtherUser = 65534;
// That user's group, which runs as it too (RunAs).
inline constexpr gid_t OtherGroup = 65534;

// Why the tests cannot act as another user, or nothing when they can.
std::string WhyNotOtherUsers();

// Makes a symbolic link at `link`, owned by `owner`, as that user makes it: in a process that runs
// as `owner` alone, in a folder that it may write to. False when that failed.
bool LinkAs(uid_t owner, const Path& target, const Path& link);

// What another user is after: a file of the user's own that nobody else may read, in a folder that
// nobody else may enter, made in `folder`.
class Secret {
 public:
  explicit Secret(const Path& folder);
  const Path& File() const { return file_; }
  // Fails the test unless the file is as it was made: the user's, private, and unchanged.
  void ExpectKept() const;

 private:
  Path file_;
};

// Runs `work` in a child process that has become `owner` alone, as that user would run it, and
// answers whether it returned true. Descriptors that this process opened stay open in the child,
// so the other user needs no way through the folders above them.
bool RunAs(uid_t owner, const std::function<bool()>& work);

// Another user's process that repeats `step` in the background until this object goes, as a user
// who keeps trying while the tests save.
class OtherUsersLoop {
 public:
  OtherUsersLoop(uid_t owner, std::function<void()> step);
  ~OtherUsersLoop();
  OtherUsersLoop(const OtherUsersLoop&) = delete;
  OtherUsersLoop& operator=(const OtherUsersLoop&) = delete;

  // False when the process could not be started.
  bool Runs() const { return child_ > 0; }

 private:
  pid_t child_;
};

// While it lives, this process is held to the permissions of files as any user is, even as root.
class WithoutOverride {
 public:
  WithoutOverride();
  ~WithoutOverride();
  WithoutOverride(const WithoutOverride&) = delete;
  WithoutOverride& operator=(const WithoutOverride&) = delete;

 private:
  bool dropped_ = false;
};

// Why no process of this user may mount a folder for itself alone here, or nothing when one may:
// root may, and an ordinary user may in a user namespace of its own where the system allows that.
std::string WhyNoMountNamespace();

// While it lives, a folder is an empty file system, mounted for this process alone: other
// processes still see the folder as it was. An ordinary user's process then stays in a user
// namespace of its own for the rest of its life, with its own ids, which needs a process of one
// thread. Mounted over /proc, it hides what the system tells of processes, as in a small
// container.
class PrivateMount {
 public:
  enum class Access { ReadOnly, Writable };
  PrivateMount(const Path& folder, Access access);
  ~PrivateMount();
  PrivateMount(const PrivateMount&) = delete;
  PrivateMount& operator=(const PrivateMount&) = delete;

  // Why the folder could not be mounted, or nothing when it is.
  const std::string& Failure() const { return failure_; }

 private:
  Path folder_;
  std::string failure_;
};

// While it lives, a folder is a new disk whose file system keeps no owners or modes, as the FAT and
// exFAT disks that are shared with Windows: every entry reads as open to all, and changing its mode
// changes nothing. Only root may attach a disk image; the mount is in a mount namespace of this
// process's own, so that it goes with the process.
class DiskWithoutModes {
 public:
  explicit DiskWithoutModes(const Path& folder);
  ~DiskWithoutModes();
  DiskWithoutModes(const DiskWithoutModes&) = delete;
  DiskWithoutModes& operator=(const DiskWithoutModes&) = delete;

  // Why no such disk could be mounted, or nothing when it is.
  const std::string& Failure() const { return failure_; }

 private:
  std::string Mount();

  Path folder_;
  pid_t driver_ = -1;  // Of a disk that a program serves, where the kernel has no driver for it.
  std::string failure_;
};

// Ends this process, so that the test fails, when a call that should return at once waits.
class Deadline {
 public:
  explicit Deadline(unsigned seconds);
  ~Deadline();
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
};

}  // namespace quorvane
