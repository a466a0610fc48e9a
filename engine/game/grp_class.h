// A picture of a unit or sprite, decoded from the game's GRP format.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/files.h"

namespace quorvane {

// Only what is opaque is kept, so drawing needs no mask and skips the empty margins.
struct GRPFrame {
  struct Run {
    std::uint16_t X;
    std::uint16_t Y;
    std::uint16_t Length;
  };

  std::vector<Run> Runs;
  Bytes Colors;  // The palette indexes of all the runs, one run after another.
};

class GRPClass {
 public:
  // Nothing for a damaged picture.
  static std::optional<GRPClass> GRPLoad(ByteSpan data);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Null for a frame that the picture lacks.
  const GRPFrame* Frame(int number) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<GRPFrame> distinctFrames_;
  std::vector<std::size_t> frames_;  // Indexes of distinctFrames_.
};

}  // namespace quorvane
