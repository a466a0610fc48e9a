#include "support/other_users.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <linux/loop.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "support/sandbox.h"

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
  // An ordinary user may not drop its groups, and has no other user to become.
  if (geteuid() != 0) return owner == geteuid();
  return setgroups(0, nullptr) == 0 && setgid(owner) == 0 && setuid(owner) == 0;
}

std::string Why(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteOwnFile(const char* name, const std::string& text) {
  const int file = open((std::string("/proc/self/") + name).c_str(), O_WRONLY | O_CLOEXEC);
  if (file < 0) return false;
  const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(file);
  return written;
}

// Only root may have a mount namespace of its own among the system's users. An ordinary user may
// have one inside a user namespace of its own, where the system allows that; its ids are mapped to
// themselves there, so that its files stay its own.
std::string EnterOwnUserNamespace() {
  const std::string user = std::to_string(geteuid());
  const std::string group = std::to_string(getegid());
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
    const int error = errno;
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    if (error == EINVAL && threads > 1) {
      return "not root, and a user namespace is only for a process of one thread; this one has " +
             std::to_string(threads);
    }
    return std::string("not root, and no user namespace of its own: ") + std::strerror(error);
  }
  // The group map may be written only once the groups are fixed.
  if (!WriteOwnFile("setgroups", "deny") || !WriteOwnFile("uid_map", user + " " + user + " 1") ||
      !WriteOwnFile("gid_map", group + " " + group + " 1")) {
    return Why("cannot map its ids in its user namespace");
  }
  return "";
}

constexpr off_t DiskSize = 32 << 20;
constexpr long FuseMagic = 0x65735546;

// Runs a program with its output thrown away. With `ending`, the program ends with this process.
pid_t Start(const std::vector<std::string>& command, bool ending) {
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    if (ending && (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent)) _exit(127);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<char*> arguments;
    for (const std::string& each : command) arguments.push_back(const_cast<char*>(each.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  return child;
}

bool Ran(const std::vector<std::string>& command) {
  const pid_t child = Start(command, false);
  int status = 0;
  while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

// A loop device that holds a new disk image of that format, open, and its name. The device lets
// the image go once it is closed and unmounted.
struct Loop {
  int Descriptor = -1;
  std::string Name;
};

Loop AttachNewDisk(const Path& image, const char* format) {
  Loop loop;
  std::filesystem::remove(image);
  Put(image, "");
  if (truncate(image.c_str(), DiskSize) != 0 || !Ran({format, image.native()})) return loop;
  const int control = open("/dev/loop-control", O_RDWR | O_CLOEXEC);
  const int file = open(image.c_str(), O_RDWR | O_CLOEXEC);
  // Another process may take the free device first.
  for (int attempt = 0; control >= 0 && file >= 0 && loop.Descriptor < 0 && attempt < 100;
       ++attempt) {
    const int number = ioctl(control, LOOP_CTL_GET_FREE);
    if (number < 0) break;
    loop.Name = "/dev/loop" + std::to_string(number);
    loop.Descriptor = open(loop.Name.c_str(), O_RDWR | O_CLOEXEC);
    if (loop.Descriptor >= 0 && ioctl(loop.Descriptor, LOOP_SET_FD, file) != 0) {
      close(std::exchange(loop.Descriptor, -1));
    }
  }
  loop_info64 info{};
  info.lo_flags = LO_FLAGS_AUTOCLEAR;
  if (loop.Descriptor >= 0 && ioctl(loop.Descriptor, LOOP_SET_STATUS64, &info) != 0) {
    ioctl(loop.Descriptor, LOOP_CLR_FD, 0);
    close(std::exchange(loop.Descriptor, -1));
  }
  if (file >= 0) close(file);
  if (control >= 0) close(control);
  return loop;
}

}  // namespace

std::string WhyNotOtherUsers() {
  return geteuid() == 0 ? "" : "only root can act as another user, and these tests do not run so";
}

std::string WhyNoMountNamespace() {
  // A child tries, so that this process stays as it was.
  const pid_t child = fork();
  if (child == 0) {
    if (unshare(CLONE_NEWNS) == 0) _exit(EXIT_SUCCESS);
    // Some systems give an ordinary user the namespaces but no power in them, so it mounts too.
    // A mount namespace of a user namespace's own takes no mounts back to the one it came from.
    const bool mounted = unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
                         mount("quorvane-test", "/", "tmpfs", MS_RDONLY, nullptr) == 0;
    _exit(mounted ? EXIT_SUCCESS : errno);
  }
  int status = 0;
  while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  if (child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return "";
  const int error = child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : errno;
  return std::string("this user may not mount, not even in a user namespace of its own: ") +
         std::strerror(error);
}

Secret::Secret(const Path& folder) : file_(folder / "secret.txt") {
  namespace fs = std::filesystem;
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all);
  Put(file_, "the user's secret");
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
}

void Secret::ExpectKept() const {
  struct stat status {};
  ASSERT_EQ(lstat(file_.c_str(), &status), 0) << file_;
  EXPECT_EQ(status.st_uid, geteuid()) << file_;
  EXPECT_EQ(status.st_mode & 07777, 0600U) << file_;
  EXPECT_EQ(Contents(file_), "the user's secret");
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

PrivateMount::PrivateMount(const Path& folder, Access access) : folder_(folder) {
  // The mount stays in a namespace of this process's own, whatever becomes of the test.
  if (unshare(CLONE_NEWNS) != 0) {
    failure_ = errno == EPERM ? EnterOwnUserNamespace() : Why("no mount namespace of its own");
    if (!failure_.empty()) return;
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("quorvane-test", folder.c_str(), "tmpfs", access == Access::ReadOnly ? MS_RDONLY : 0,
            nullptr) != 0) {
    failure_ = Why("cannot mount");
  }
}

PrivateMount::~PrivateMount() {
  if (failure_.empty()) umount2(folder_.c_str(), MNT_DETACH);
}

DiskWithoutModes::DiskWithoutModes(const Path& folder) : folder_(folder) { failure_ = Mount(); }

// FAT as the kernel mounts it; where the kernel has no FAT, exFAT as a program serves it.
std::string DiskWithoutModes::Mount() {
  if (geteuid() != 0) return "only root may attach a disk image";
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return Why("no mount namespace of its own");
  }
  const Path image = folder_.native() + ".img";
  Loop fat = AttachNewDisk(image, "mkfs.vfat");
  if (fat.Descriptor < 0) return "cannot make a FAT disk with mkfs.vfat (Debian's dosfstools)";
  const bool mounted = mount(fat.Name.c_str(), folder_.c_str(), "vfat", 0, "umask=0") == 0;
  const int error = errno;
  close(fat.Descriptor);
  if (mounted) return "";
  if (error != ENODEV) return std::string("cannot mount a FAT disk: ") + std::strerror(error);

  const Loop exfat = AttachNewDisk(image, "mkfs.exfat");
  if (exfat.Descriptor < 0) {
    return "the kernel has no FAT, and mkfs.exfat (Debian's exfatprogs) cannot make an exFAT disk";
  }
  // In the foreground, so that it ends with this process and takes the disk with it.
  driver_ = Start({"mount.exfat-fuse", "-d", "-o", "umask=0", exfat.Name, folder_.native()}, true);
  struct statfs disk {};
  while (driver_ > 0 && waitpid(driver_, nullptr, WNOHANG) == 0 &&
         (statfs(folder_.c_str(), &disk) != 0 || disk.f_type != FuseMagic)) {
    std::this_thread::yield();
  }
  close(exfat.Descriptor);
  if (disk.f_type == FuseMagic) return "";
  driver_ = -1;
  return "the kernel has no FAT, and mount.exfat-fuse (Debian's exfat-fuse) cannot mount exFAT";
}

DiskWithoutModes::~DiskWithoutModes() {
  if (!failure_.empty()) return;
  umount2(folder_.c_str(), MNT_DETACH);
  if (driver_ > 0) {
    kill(driver_, SIGTERM);
    while (waitpid(driver_, nullptr, 0) < 0 && errno == EINTR) continue;
  }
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
