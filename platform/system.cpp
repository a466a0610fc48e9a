#include "platform/system.h"

#include <malloc.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

namespace quorvane {
namespace {

Path UserFolder(const char* variable, const char* belowHome) {
  if (const char* base = std::getenv(variable); base && *base) return Path(base) / "Quorvane";
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / belowHome / "Quorvane";
}

}  // namespace

std::uint32_t TickCount() {
  const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(elapsed / std::chrono::milliseconds(1));
}

Path ConfigFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

Path StateFolder() { return UserFolder("XDG_STATE_HOME", ".local/state"); }

void SurviveFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

bool ProcessRuns(int pid) {
  // Zero and negative ids would name process groups.
  return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

namespace {

using Length = std::uint64_t;

// A helper that takes longer than this over one piece of its work is taken to hang.
constexpr int PatienceSeconds = 10;
// Far more than any request or answer of the system's helpers.
constexpr Length MaxRequest = Length{1} << 30;

// Moves all the bytes by repeated calls of `step`, or answers false.
template <typename Byte, typename Step>
bool MoveAll(Byte* bytes, std::size_t size, Step step) {
  while (size > 0) {
    const ssize_t moved = step(bytes, size);
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) return false;
    bytes += moved;
    size -= static_cast<std::size_t>(moved);
  }
  return true;
}

// Sending spares this process the signal that a closed socket raises.
bool SendAll(int socket, const std::uint8_t* bytes, std::size_t size) {
  return MoveAll(bytes, size,
                 [&](auto* at, std::size_t left) { return send(socket, at, left, MSG_NOSIGNAL); });
}

bool ReadAll(int descriptor, std::uint8_t* bytes, std::size_t size) {
  return MoveAll(bytes, size,
                 [&](auto* at, std::size_t left) { return read(descriptor, at, left); });
}

bool WriteAll(int descriptor, const std::uint8_t* bytes, std::size_t size) {
  return MoveAll(bytes, size,
                 [&](auto* at, std::size_t left) { return write(descriptor, at, left); });
}

std::optional<Bytes> ReadMessage(int descriptor, Length room) {
  Length length = 0;
  if (!ReadAll(descriptor, reinterpret_cast<std::uint8_t*>(&length), sizeof(length)) ||
      length > room) {
    return std::nullopt;
  }
  Bytes message(length);
  if (!ReadAll(descriptor, message.data(), message.size())) return std::nullopt;
  return message;
}

// Whether the other end has gone, as a helper that crashed or was killed between two requests.
bool HasHungUp(int socket) {
  pollfd state{.fd = socket, .events = POLLIN, .revents = 0};
  return poll(&state, 1, 0) != 0;
}

}  // namespace

HelperProgram::~HelperProgram() {
  if (owner_ == getpid()) Stop();
}

bool HelperProgram::Start() {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  // Whatever this process ignores or blocks, the helper is told of its input's end.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  const std::string starter = std::to_string(getpid());
  char* const arguments[] = {const_cast<char*>(program_.c_str()),
                             const_cast<char*>(starter.c_str()), nullptr};
  pid_t process = -1;
  // Unlike a copy made by fork(), this costs the same however much memory the process holds.
  const int error =
      posix_spawn(&process, program_.c_str(), &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (error != 0) {
    close(ends[0]);
    return false;
  }
  const timeval patience{.tv_sec = PatienceSeconds, .tv_usec = 0};
  setsockopt(ends[0], SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
  setsockopt(ends[0], SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
  process_ = process;
  socket_ = ends[0];
  owner_ = getpid();
  return true;
}

void HelperProgram::Stop() {
  if (socket_ >= 0) close(socket_);
  if (process_ > 0) {
    kill(process_, SIGKILL);
    // Where this process ignores its children's ends, none is left to wait for.
    while (waitpid(process_, nullptr, 0) < 0 && errno == EINTR) continue;
  }
  socket_ = -1;
  process_ = -1;
}

HelperProgram::Outcome HelperProgram::Ask(ByteSpan request, std::size_t room, Bytes& answer) {
  if (owner_ != getpid()) {
    // Inherited from the process that this one was copied from, which still asks it.
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
    process_ = -1;
  }
  if (socket_ >= 0 && HasHungUp(socket_)) Stop();
  if (socket_ < 0 && !Start()) return Outcome::NotStarted;
  const Length length = request.size();
  std::optional<Bytes> answered;
  if (SendAll(socket_, reinterpret_cast<const std::uint8_t*>(&length), sizeof(length)) &&
      SendAll(socket_, request.data(), request.size())) {
    answered = ReadMessage(socket_, room);
  }
  if (!answered) {
    Stop();
    return Outcome::Failed;
  }
  answer = std::move(*answered);
  return Outcome::Answered;
}

void EndWithStarter(int starter) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The starter may have ended before the line above.
  if (getppid() != starter) _exit(EXIT_SUCCESS);
}

std::optional<Bytes> ReadRequest() { return ReadMessage(STDIN_FILENO, MaxRequest); }

bool WriteAnswer(ByteSpan answer) {
  const Length length = answer.size();
  return WriteAll(STDOUT_FILENO, reinterpret_cast<const std::uint8_t*>(&length), sizeof(length)) &&
         WriteAll(STDOUT_FILENO, answer.data(), answer.size());
}

void GiveBackFreedMemory() { malloc_trim(0); }

}  // namespace quorvane
