#include "common/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "common/paths.h"

namespace quorvane {

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const Path& file) {
  Stop();
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return;
  if (QMediaDevices::defaultAudioOutput().isNull()) return;
  effect_ = std::make_unique<QSoundEffect>();
  effect_->setSource(QUrl::fromLocalFile(ToText(file)));
  effect_->play();
}

void SoundPlayer::Stop() { effect_.reset(); }

}  // namespace quorvane
