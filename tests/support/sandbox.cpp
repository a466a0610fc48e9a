/*
 * Points the current folder and the XDG config and state variables into a new temporary folder, so
 * that what a test saves by relative path or through those variables lands there and goes with the
 * Sandbox. Install fills that folder and registers it, and the rest reads, writes and lists files
 * or caps their size.
 */
#include "support/sandbox.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/installation.h"
#include "platform/registry.h"
#include "platform/system.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// Moves only the soft limit, which a process may raise again up to the hard one; RLIM_INFINITY
// therefore ends up as the hard limit.
void LimitFileSize(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

Path AppFolder() { return QUORVANE_APP_DIR; }

Sandbox::Sandbox() : previousFolder_(fs::current_path()) {
  std::string pattern = fs::temp_directory_path() / "quorvane-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category());
  root_ = pattern;
  fs::create_directory(Work());
  fs::current_path(Work());
  setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
}

Sandbox::~Sandbox() {
  std::error_code ignored;
  fs::current_path(previousFolder_, ignored);
  fs::remove_all(root_, ignored);
}

void Sandbox::Install() const {
  // Not the subfolders: those belong to an editor that someone is running from the build.
  fs::copy(AppFolder() / "data", Data());
  RegistryKey key(EditorKey);
  key.Set("PathData", Data().native());
  key.Save();
  WriteInstallPath(AppFolder() / "game");
}

std::string Contents(const Path& file) {
  return std::string(AsText(ReadFile(file).value_or(Bytes())));
}

void Put(const Path& file, std::string_view contents) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  // Small writes stay in the stream's buffer, so a full disk may show only at the flush.
  if (!stream.write(contents.data(), std::ssize(contents)) || !stream.flush()) {
    throw std::runtime_error("cannot write " + file.native());
  }
}

std::vector<std::string> Listing(const Path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
  // Comes first, since a write past the limit raises SIGXFSZ, which by default ends the process.
  SurviveFileSizeLimit();
  LimitFileSize(bytes);
}

FileSizeLimit::~FileSizeLimit() { LimitFileSize(RLIM_INFINITY); }

}  // namespace quorvane
