#include "platform/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

}  // namespace

void ReclaimStandardDescriptors() {
  for (int descriptor = 0; descriptor <= STDERR_FILENO; ++descriptor) {
    // The lowest free number is the one that was closed.
    if (fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) open("/dev/null", O_RDWR);
  }
}

std::optional<FileStamp> FileStamp::Of(const Path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return StampOf(status);
}

OpenFile::OpenFile(const Path& path, LastLink link) {
  ReclaimStandardDescriptors();
  descriptor_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                       (link == LastLink::Refuse ? O_NOFOLLOW : 0));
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
    bytes.resize(std::min(size, done + ReadStep));
    const ssize_t read =
        pread(descriptor_, &bytes[done], bytes.size() - done, static_cast<off_t>(offset + done));
    if (read < 0 && errno == EINTR) {
      bytes.resize(done);
      continue;
    }
    bytes.resize(done + std::max<ssize_t>(read, 0));
    if (read <= 0) break;
  }
  if (afterEachRead) afterEachRead();
  return bytes;
}

void OpenFile::AfterEachRead(std::function<void()> hook) { afterEachRead = std::move(hook); }

Path OpenFile::Name() const { return DescriptorName(descriptor_); }

Path DescriptorName(int descriptor) { return "/dev/fd/" + std::to_string(descriptor); }

}  // namespace quorvane
