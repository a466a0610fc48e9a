// The debug file in which the isometric brush notes what it found.
#pragma once

#include <memory>
#include <string_view>

#include "platform/files.h"
#include "platform/replacement.h"

namespace quorvane {

// A file that cannot be written is ignored.
class StrokeTrace {
 public:
  StrokeTrace() { Open(); }

  // Starts an empty file, unless the one in the user's state folder is open already.
  void Open();
  void Write(std::string_view lines) {
    if (file_) file_->Append(lines);
  }

 private:
  Path folder_;
  std::unique_ptr<OwnFile> file_;
};

}  // namespace quorvane
