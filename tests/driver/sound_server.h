// A sound server of a test's own, as a user's desktop has one: PulseAudio, with a null sink in
// place of a sound card, whose monitor is recorded so that the test hears what was played.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <cstdint>
#include <vector>

#include "platform/files.h"

namespace quorvane {

class SoundServer {
 public:
  // Its sink takes 16-bit samples of that many channels at that rate, so that a sound of that
  // format reaches the recording as it was played. While it lives, the programs that this process
  // starts find this server and no other, running or not.
  SoundServer(int channels, int sampleRate);
  // Ends the server, also when the test has failed; when this process dies, it goes with it.
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // Returns once it takes sounds, and records them afresh.
  void Start();
  // As a server that goes away: the sounds that play through it break.
  void Stop();

  // Waits until a sound is heard, beyond those heard before, and a tenth of a second of silence
  // after it. Succeeds when every sample of the sound was heard, in order and as it is: a sound
  // whose samples are never silence, so that where the server ran short of them on a busy machine,
  // and the sink played silence in between, is told apart. Such gaps may add half a second.
  testing::AssertionResult Hears(const std::vector<std::int16_t>& sound);
  // Waits until anything but silence is heard, beyond the sounds heard before.
  [[nodiscard]] bool Hearing();

 private:
  std::vector<std::int16_t> Recording() const;
  std::optional<std::size_t> FirstSound(const std::vector<std::int16_t>& recording) const;
  // Nothing while the recording may still bear the sound out.
  std::optional<testing::AssertionResult> Judge(const std::vector<std::int16_t>& sound,
                                                const std::vector<std::int16_t>& recording);

  int channels_;
  int sampleRate_;
  Path folder_;
  Path runtime_;  // Its socket's folder.
  QProcess server_;
  QProcess recorder_;
  std::size_t heard_ = 0;  // Samples of the recording that are behind.
  std::vector<std::pair<const char*, std::optional<std::string>>> replaced_;  // The environment.
};

}  // namespace quorvane
