#include "common/sound_player.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include "common/wave_file.h"

namespace quorvane {
namespace {

QAudioDevice OutputDevice() {
  // Qt warns on the terminal when there is no sound server, which is no fault.
  const QtMessageHandler handler =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QAudioDevice device = QMediaDevices::defaultAudioOutput();
  qInstallMessageHandler(handler);
  return device;
}

QAudioFormat FormatOf(const Wave& wave) {
  QAudioFormat format;
  format.setChannelCount(wave.Channels);
  format.setSampleRate(wave.SampleRate);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

}  // namespace

// Not QSoundEffect: it remembers a file by its name, and plays the old sound after a replacement.
class SoundPlayer::Playback {
 public:
  Playback(const QAudioDevice& device, const Wave& wave) : sink_(device, FormatOf(wave)) {
    samples_.setData(reinterpret_cast<const char*>(wave.Samples.data()),
                     std::span(wave.Samples).size_bytes());
    samples_.open(QIODevice::ReadOnly);
    sink_.start(&samples_);
  }

  // A device can be listed and still fail to open, as when its sound server has gone.
  bool Opened() const { return sink_.error() != QAudio::OpenError; }

 private:
  QBuffer samples_;
  QAudioSink sink_;
};

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() = default;

SoundPlayer::Outcome SoundPlayer::Play(const Path& file) {
  Stop();
  const std::optional<Wave> wave = ParseWave(ReadFile(file).value_or(Bytes()));
  if (!wave) return Outcome::NotPlayable;
  const QAudioDevice device = OutputDevice();
  if (device.isNull()) return Outcome::NoDevice;
  if (!device.isFormatSupported(FormatOf(*wave))) return Outcome::NotPlayable;
  playback_ = std::make_unique<Playback>(device, *wave);
  if (playback_->Opened()) return Outcome::Playing;
  playback_.reset();
  return Outcome::NoDevice;
}

void SoundPlayer::Stop() { playback_.reset(); }

}  // namespace quorvane
