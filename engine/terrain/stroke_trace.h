// The debug file in which the isometric brush notes what it found.
#pragma once

#include <fstream>
#include <string_view>

#include "platform/files.h"

namespace quorvane {

// A file that cannot be written is ignored.
class StrokeTrace {
 public:
  StrokeTrace() { Open(); }

  // Starts an empty file, unless the one in the user's state folder is open already.
  void Open();
  void Write(std::string_view lines) { file_ << lines << std::flush; }

 private:
  Path folder_;
  std::ofstream file_;
};

}  // namespace quorvane
