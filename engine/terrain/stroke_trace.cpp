#include "terrain/stroke_trace.h"

#include "platform/destination.h"
#include "platform/system.h"

namespace quorvane {

void StrokeTrace::Open() {
  if (folder_ == StateFolder()) return;
  folder_ = StateFolder();
  [[maybe_unused]] const std::error_code ignored = MakeFolders(folder_);
  // The program's own file: whatever stands at its name is replaced unopened, so that a link there
  // empties nothing and a pipe there holds nothing up.
  file_ = std::make_unique<OwnFile>(folder_ / "QVDebug.txt");
}

}  // namespace quorvane
