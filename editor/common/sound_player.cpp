#include "common/sound_player.h"

#include "common/wave_file.h"

namespace quorvane {

SoundPlayer::SoundPlayer(std::unique_ptr<SoundOutput> output) : output_(std::move(output)) {
  output_->Failed = [this] {
    if (Failed) Failed();
  };
}

SoundPlayer::~SoundPlayer() = default;

SoundPlayer::Outcome SoundPlayer::Play(const Path& file, std::string* fault) {
  Stop();
  const std::optional<Bytes> contents = ReadFile(file);
  if (!contents) {
    if (fault) *fault = "its file cannot be read";
    return Outcome::NotPlayable;
  }
  const std::optional<Wave> wave = ParseWave(*contents, fault);
  if (!wave) return Outcome::NotPlayable;
  return output_->Start(*wave) ? Outcome::Playing : Outcome::NoDevice;
}

void SoundPlayer::Stop() { output_->Stop(); }

}  // namespace quorvane
