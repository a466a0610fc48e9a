// Plays one sound file at a time. Without a sound device it stays silent.
#pragma once

#include <memory>

#include "platform/files.h"

namespace quorvane {

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();

  // Stops the previous sound and returns at once. A file that is missing, or is no uncompressed
  // wave file, plays nothing.
  void Play(const Path& file);
  void Stop();

 private:
  class Playback;

  std::unique_ptr<Playback> playback_;
};

}  // namespace quorvane
