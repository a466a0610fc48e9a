#include "terrain/stroke_trace.h"

#include "platform/system.h"

namespace quorvane {

void StrokeTrace::Open() {
  if (folder_ == StateFolder()) return;
  folder_ = StateFolder();
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  file_ = std::ofstream(folder_ / "QVDebug.txt", std::ios::binary);
}

}  // namespace quorvane
