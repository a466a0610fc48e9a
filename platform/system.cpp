#include "platform/system.h"

#include <sys/wait.h>
#include <unistd.h>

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

bool CrashesInTrial(const std::function<void()>& work) {
  constexpr unsigned patienceSeconds = 10;
  const pid_t child = fork();
  if (child == 0) {
    // Quietly: no core file, and no report from whoever watches for crashes.
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM}) {
      std::signal(signal, [](int) { _exit(EXIT_FAILURE); });
    }
    alarm(patienceSeconds);
    try {
      work();
    } catch (...) {
      _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
  }
  int status = 0;
  while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return status != 0;
}

}  // namespace quorvane
