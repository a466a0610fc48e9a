// Plays one sound file at a time. Without a sound device it stays silent, and says so to its
// caller.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/sound_output.h"
#include "platform/files.h"

namespace quorvane {

class SoundPlayer {
 public:
  explicit SoundPlayer(std::unique_ptr<SoundOutput> output = SystemSoundOutput());
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  enum class Outcome { Playing, NotPlayable, NotHeard };

  // Stops the previous sound and returns at once. A file that is missing, or is no uncompressed
  // wave file, plays nothing, and `fault` says why in a few words. One that cannot be heard gives
  // the output's fault in `heard`.
  Outcome Play(const Path& file, std::string* fault = nullptr, SoundFault* heard = nullptr);
  void Stop();

  // Called from the event loop when the device fails while a sound that it started plays.
  std::function<void(SoundFault)> Failed;

 private:
  std::unique_ptr<SoundOutput> output_;
};

}  // namespace quorvane
