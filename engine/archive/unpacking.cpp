#include "archive/unpacking.h"

#include <dlfcn.h>

#include "platform/system.h"

namespace quorvane {
namespace {

// Beside the library or program that holds this code. The loader names a library by the path that
// it was found at, but a program by how it was started.
Path ProgramBesideThisCode() {
  Dl_info info{};
  Path self;
  if (dladdr(reinterpret_cast<void*>(&ProgramBesideThisCode), &info) != 0 && info.dli_fname) {
    self = info.dli_fname;
  }
  std::error_code error;
  if (!self.is_absolute()) self = std::filesystem::read_symlink("/proc/self/exe", error);
  return self.parent_path() / UnpackingProgramName;
}

}  // namespace

std::optional<Bytes> UnpackApart(const Bytes& request, std::size_t size,
                                 const std::function<std::optional<Bytes>()>& here) {
  // Started at the first sound that needs it, and kept: a start costs about a millisecond.
  static HelperProgram program(ProgramBesideThisCode());
  Bytes answer;
  switch (program.Ask(request, size, answer)) {
    case HelperProgram::Outcome::NotStarted:
      return here();
    case HelperProgram::Outcome::Failed:
      return std::nullopt;
    case HelperProgram::Outcome::Answered:
      break;
  }
  if (answer.size() != size) return std::nullopt;
  return answer;
}

}  // namespace quorvane
