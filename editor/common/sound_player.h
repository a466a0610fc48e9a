// Plays one sound file at a time. Without a sound device it stays silent.
#pragma once

#include <memory>

#include "platform/files.h"

class QSoundEffect;

namespace quorvane {

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();

  // Stops the previous sound and returns at once. A missing file plays nothing.
  void Play(const Path& file);
  void Stop();

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace quorvane
