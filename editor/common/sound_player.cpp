/*
 * Reads a sound file, parses it as a wave and hands the samples to a SoundOutput, so that a bad
 * file and a sound that cannot be heard are told apart.
 */
#include "common/sound_player.h"

#include "common/wave_file.h"

namespace quorvane {

SoundPlayer::SoundPlayer(std::unique_ptr<SoundOutput> output) : output_(std::move(output)) {
  output_->Failed = [this](SoundFault fault) {
    // Looked up at each call, so the owner may set Failed after construction.
    if (Failed) Failed(fault);
  };
}

SoundPlayer::~SoundPlayer() = default;

SoundPlayer::Outcome SoundPlayer::Play(const Path& file, std::string* fault, SoundFault* heard) {
  // Comes first, so the previous sound ends even if the new file proves unplayable.
  Stop();
  const std::optional<Bytes> contents = ReadFile(file);
  if (!contents) {
    if (fault) *fault = "its file cannot be read";
    return Outcome::NotPlayable;
  }
  const std::optional<Wave> wave = ParseWave(*contents, fault);
  if (!wave) return Outcome::NotPlayable;
  const std::optional<SoundFault> failed = output_->Start(*wave);
  if (!failed) return Outcome::Playing;
  if (heard) *heard = *failed;
  return Outcome::NotHeard;
}

void SoundPlayer::Stop() { output_->Stop(); }

}  // namespace quorvane
