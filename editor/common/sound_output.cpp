#include "common/sound_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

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

// Not QSoundEffect: it remembers a file by its name, and plays the old sound after a replacement.
class Playback {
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

class SinkOutput final : public SoundOutput {
 public:
  bool Start(const Wave& wave) override {
    Stop();
    const QAudioDevice device = OutputDevice();
    if (device.isNull() || !device.isFormatSupported(FormatOf(wave))) return false;
    playback_ = std::make_unique<Playback>(device, wave);
    if (playback_->Opened()) return true;
    playback_.reset();
    return false;
  }

  void Stop() override { playback_.reset(); }

 private:
  std::unique_ptr<Playback> playback_;
};

}  // namespace

std::unique_ptr<SoundOutput> SystemSoundOutput() { return std::make_unique<SinkOutput>(); }

}  // namespace quorvane
