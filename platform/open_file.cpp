/*
 * Opens regular files for reading and ties each to its descriptor, so that later reads go to that
 * file rather than to whatever its path leads to by then. Both ways in, the path constructor and
 * Adopt, end in TakeStamp, which keeps a regular file with its stamp and closes anything else. For
 * libraries that open files by name, LibraryName tries the descriptor's own name first, then a
 * table that KnowPath and ForgetPath keep under a lock.
 */
#include "platform/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace quorvane {
namespace {

// In steps, so that memory follows what the file holds rather than what it claims.
constexpr std::size_t ReadStep = 1 << 20;

std::function<void()> afterEachRead;

FileStamp StampOf(const struct stat& status) {
  return {status.st_dev,         status.st_ino,          status.st_size,
          status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_ctim.tv_sec,
          status.st_ctim.tv_nsec};
}

class DescriptorNamesCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "descriptor names"; }
  std::string message(int) const override {
    return "the system gives no names to open files here, which needs /proc to be mounted";
  }
};

}  // namespace

std::error_code NoDescriptorNamesError() {
  // An error_code points to its category and compares it by address, so one lasting object serves
  // every call.
  static const DescriptorNamesCategory category;
  return {1, category};
}

void ReclaimStandardDescriptors() {
  // Counting upwards matters: with 0 and 2 closed, the first open takes 0 and the second takes 2.
  // Starting from 2 would fill 0 and leave 2 closed.
  for (int descriptor = 0; descriptor <= STDERR_FILENO; ++descriptor) {
    // The lowest free number is the one that was closed.
    if (fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) open("/dev/null", O_RDWR);
  }
}

std::optional<FileStamp> FileStamp::Of(const Path& path) {
  const auto status = StatusOf(path);
  if (!status || !S_ISREG(status->st_mode)) return std::nullopt;
  return StampOf(*status);
}

OpenFile::OpenFile(const Path& path, LastLink last) {
  ReclaimStandardDescriptors();
  if (const auto held = NamedDescriptor(path)) {
    // Its own open file, shared: every read says where it reads.
    descriptor_ = fcntl(*held, F_DUPFD_CLOEXEC, 0);
  } else {
    descriptor_ = Destination(path, last).Open(O_RDONLY);
  }
  TakeStamp();
}

// The descriptor belongs to the result from here on, and is already closed when the result holds
// nothing, so the caller must not close it.
OpenFile OpenFile::Adopt(int descriptor) {
  OpenFile file;
  file.descriptor_ = descriptor;
  file.TakeStamp();
  return file;
}

void OpenFile::TakeStamp() {
  struct stat status {};
  if (descriptor_ >= 0 && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
    stamp_ = StampOf(status);
  } else if (descriptor_ >= 0) {
    close(std::exchange(descriptor_, -1));
  }
}

OpenFile::~OpenFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), stamp_(other.stamp_) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    stamp_ = other.stamp_;
  }
  return *this;
}

Bytes OpenFile::Read(std::uint64_t offset, std::size_t size) const {
  Bytes bytes;
  if (!IsOpen()) return bytes;
  while (bytes.size() < size) {
    const std::size_t done = bytes.size();
    // Asked for 3 MiB of a file that holds 10 bytes, the first pass makes room for 1 MiB and
    // shrinks to 10, and the second reads 0 and ends.
    bytes.resize(std::min(size, done + ReadStep));
    const ssize_t read =
        pread(descriptor_, &bytes[done], bytes.size() - done, static_cast<off_t>(offset + done));
    if (read < 0 && errno == EINTR) {
      bytes.resize(done);
      continue;
    }
    // A failed read ends the loop as the end of the file does, so callers learn of it only from
    // the shorter result.
    bytes.resize(done + std::max<ssize_t>(read, 0));
    if (read <= 0) break;
  }
  if (afterEachRead) afterEachRead();
  return bytes;
}

void OpenFile::AfterEachRead(std::function<void()> hook) { afterEachRead = std::move(hook); }

std::optional<Path> OpenFile::Name() const { return LibraryName(descriptor_); }

Path DescriptorName(int descriptor) { return "/dev/fd/" + std::to_string(descriptor); }

namespace {

using Identity = std::pair<dev_t, ino_t>;

std::optional<Identity> IdentityOf(int descriptor) {
  struct stat status {};
  if (descriptor < 0 || fstat(descriptor, &status) != 0) return std::nullopt;
  return Identity(status.st_dev, status.st_ino);
}

// Whether the system leads the name to the file, as the library will ask it.
bool Leads(const Path& name, const Identity& file) {
  struct stat named {};
  return stat(name.c_str(), &named) == 0 && Identity(named.st_dev, named.st_ino) == file;
}

// Keyed by device and inode, so descriptors of the same file share one entry.
std::mutex knownLock;
std::map<Identity, Path> knownPaths;

}  // namespace

std::optional<Path> LibraryName(int descriptor) {
  const auto held = IdentityOf(descriptor);
  if (!held) return std::nullopt;
  // /dev/fd may be missing, or not the system's.
  if (Path name = DescriptorName(descriptor); Leads(name, *held)) return name;
  const std::scoped_lock lock(knownLock);
  const auto known = knownPaths.find(*held);
  // Checked at each lookup, since the path may have come to lead to another file.
  if (known == knownPaths.end() || !Leads(known->second, *held)) return std::nullopt;
  return known->second;
}

void KnowPath(int descriptor, const Path& path) {
  if (const auto held = IdentityOf(descriptor)) {
    const std::scoped_lock lock(knownLock);
    knownPaths[*held] = path;
  }
}

// Call it while the descriptor is still open: the entry is found through fstat on it.
void ForgetPath(int descriptor) {
  if (const auto held = IdentityOf(descriptor)) {
    const std::scoped_lock lock(knownLock);
    knownPaths.erase(*held);
  }
}

}  // namespace quorvane
