#include "support/other_users.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace quorvane {
namespace {

// The effective capabilities, which decide; the permitted ones stay, so they can come back.
bool SetOverride(bool on) {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    const unsigned bit = 1U << capability;
    data[0].effective =
        on ? data[0].effective | (data[0].permitted & bit) : data[0].effective & ~bit;
  }
  return syscall(SYS_capset, &header, data) == 0;
}

bool BecomeUser(uid_t owner) {
  return setgroups(0, nullptr) == 0 && setgid(owner) == 0 && setuid(owner) == 0;
}

}  // namespace

std::string WhyNotOtherUsers() {
  return geteuid() == 0 ? "" : "only root can act as another user, and these tests do not run so";
}

bool RunAs(uid_t owner, const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    const bool done = BecomeUser(owner) && work();
    _exit(done ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

OtherUsersLoop::OtherUsersLoop(uid_t owner, std::function<void()> step) : child_(fork()) {
  if (child_ == 0) {
    // The test's end, or its crash, ends this process too.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (!BecomeUser(owner)) _exit(EXIT_FAILURE);
    for (;;) step();
  }
}

OtherUsersLoop::~OtherUsersLoop() {
  if (child_ <= 0) return;
  kill(child_, SIGKILL);
  while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) continue;
}

bool LinkAs(uid_t owner, const Path& target, const Path& link) {
  // The folder is opened first, so that the other user needs no way through the folders above it.
  const int folder = open(link.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  const bool linked =
      RunAs(owner, [&] { return symlinkat(target.c_str(), folder, link.filename().c_str()) == 0; });
  close(folder);
  return linked;
}

WithoutOverride::WithoutOverride() : dropped_(SetOverride(false)) {}

WithoutOverride::~WithoutOverride() {
  if (dropped_) SetOverride(true);
}

ReadOnlyMount::ReadOnlyMount(const Path& folder) : folder_(folder) {
  // The mount stays in a namespace of this process's own, whatever becomes of the test.
  if (unshare(CLONE_NEWNS) != 0) {
    failure_ = std::string("no mount namespace of its own: ") + std::strerror(errno);
  } else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             mount("quorvane-test", folder.c_str(), "tmpfs", MS_RDONLY, nullptr) != 0) {
    failure_ = std::string("cannot mount: ") + std::strerror(errno);
  }
}

ReadOnlyMount::~ReadOnlyMount() {
  if (failure_.empty()) umount2(folder_.c_str(), MNT_DETACH);
}

Deadline::Deadline(unsigned seconds) {
  std::signal(SIGALRM, [](int) {
    constexpr char message[] = "A call that should have returned at once was still waiting.\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message, sizeof(message) - 1);
    _exit(EXIT_FAILURE);
  });
  alarm(seconds);
}

Deadline::~Deadline() { alarm(0); }

}  // namespace quorvane
