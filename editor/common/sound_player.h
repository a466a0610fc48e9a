// Plays one sound file at a time. Without a sound device it stays silent, and says so to its
// caller.
#pragma once

#include <memory>

#include "platform/files.h"

namespace quorvane {

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();

  enum class Outcome { Playing, NotPlayable, NoDevice };

  // Stops the previous sound and returns at once. A file that is missing, or is no uncompressed
  // wave file, plays nothing.
  Outcome Play(const Path& file);
  void Stop();

 private:
  class Playback;

  std::unique_ptr<Playback> playback_;
};

}  // namespace quorvane
