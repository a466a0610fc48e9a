#include "driver/sound_program.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "driver/input.h"

namespace quorvane {
namespace {

// Nothing when it cannot be read whole. Any process may end while its files are read, and then
// reading fails rather than ends.
std::optional<std::string> ReadProcFile(const Path& file) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"),
                                                               &std::fclose);
  if (!stream) return std::nullopt;
  std::string contents;
  char piece[512];
  while (const std::size_t read = std::fread(piece, 1, sizeof piece, stream.get())) {
    contents.append(piece, read);
  }
  if (std::ferror(stream.get())) return std::nullopt;
  return contents;
}

}  // namespace

Path SoundProgram() { return QUORVANE_SOUND_PROGRAM; }

int ChildProcesses() {
  namespace fs = std::filesystem;
  const std::string self = fs::read_symlink("/proc/self").string();
  int count = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (!std::ranges::all_of(name, [](unsigned char c) { return std::isdigit(c) != 0; })) continue;
    // "pid (name) state parent ...", where the name may hold anything. One that has gone by now
    // is not counted.
    const std::optional<std::string> stat = ReadProcFile(entry.path() / "stat");
    const std::size_t nameEnd = stat ? stat->rfind(')') : std::string::npos;
    if (nameEnd == std::string::npos) continue;
    std::istringstream fields(stat->substr(nameEnd + 1));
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
