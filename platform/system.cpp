#include "platform/system.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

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

// Answers whether `work` succeeded in a copy of the process, neither crashing nor hanging, or
// nothing when no copy could be made.
std::optional<bool> SucceedsInCopy(const std::function<bool()>& work) {
  constexpr unsigned patienceSeconds = 10;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    // Quietly: no core file, and no report from whoever watches for crashes.
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM}) {
      std::signal(signal, [](int) { _exit(EXIT_FAILURE); });
    }
    alarm(patienceSeconds);
    try {
      _exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (...) {
      _exit(EXIT_FAILURE);
    }
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return status == 0;
}

}  // namespace

bool CrashesInTrial(const std::function<void()>& work) {
  return !SucceedsInCopy([&work] {
            work();
            return true;
          }).value_or(true);
}

std::optional<Bytes> ResultOfTrial(std::size_t room,
                                   const std::function<std::optional<Bytes>()>& work) {
  // The copy writes its answer into memory that both processes share: its length, then its bytes.
  // Pages that it does not write cost nothing.
  const std::size_t length = sizeof(std::size_t) + room;
  void* const shared =
      mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return work();
  auto* const size = static_cast<std::size_t*>(shared);
  auto* const data = reinterpret_cast<std::uint8_t*>(size + 1);
  const auto succeeded = SucceedsInCopy([&] {
    const auto answer = work();
    if (!answer || answer->size() > room) return false;
    std::ranges::copy(*answer, data);
    *size = answer->size();
    return true;
  });
  std::optional<Bytes> answer;
  if (!succeeded) {
    answer = work();
  } else if (*succeeded) {
    answer.emplace(data, data + *size);
  }
  munmap(shared, length);
  return answer;
}

void GiveBackFreedMemory() { malloc_trim(0); }

}  // namespace quorvane
