#include "driver/sound_program.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/input.h"

namespace quorvane {

Path SoundProgram() { return QUORVANE_SOUND_PROGRAM; }

int ChildProcesses() {
  namespace fs = std::filesystem;
  const std::string self = fs::read_symlink("/proc/self").string();
  int count = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (!std::ranges::all_of(name, [](unsigned char c) { return std::isdigit(c) != 0; })) continue;
    // "pid (name) state parent ...", where the name may hold anything.
    std::ifstream file(entry.path() / "stat");
    const std::string stat(std::istreambuf_iterator<char>(file), {});
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) continue;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string state;
    std::string parent;
    fields >> state >> parent;
    // One that has ended but has not been waited for counts: its end has not been heard.
    if (parent == self) ++count;
  }
  return count;
}

bool WaitForChildProcesses() {
  if (!WaitFor([] { return ChildProcesses() == 0; })) return false;
  // Qt may hear of an end after the process has gone.
  QCoreApplication::processEvents();
  return true;
}

}  // namespace quorvane
