#include "platform/system.h"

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

}  // namespace quorvane
