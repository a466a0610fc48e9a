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

// Underruns come and go while a sound plays; these end it.
bool IsFault(QAudio::Error error) {
  return error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError;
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

  // A device can be listed and still fail to open, as when its sound server has gone: Qt keeps
  // its list of devices, and tells only through the sink's error.
  bool Opened() const { return !IsFault(sink_.error()); }

  // Qt tells of a stream that breaks through the sink's state, from within the sink, which must
  // not be destroyed there: so `broken` is called once, and only from the event loop.
  void WhenBroken(QObject& context, const std::function<void()>& broken) {
    const auto heard = [this, &context, broken](QAudio::State state) {
      // Played out: a server that goes now breaks nothing.
      if (state == QAudio::IdleState && sink_.error() == QAudio::NoError) finished_ = true;
      if (finished_ || !IsFault(sink_.error())) return;
      finished_ = true;
      QMetaObject::invokeMethod(
          &context, [broken] { broken(); }, Qt::QueuedConnection);
    };
    QObject::connect(&sink_, &QAudioSink::stateChanged, &watcher_, heard);
  }

 private:
  QBuffer samples_;
  QAudioSink sink_;
  QObject watcher_;  // Destroyed before the sink, which may still report while it goes.
  bool finished_ = false;
};

// Qt 6.4 keeps one connection to the sound server for the whole run, and tries again only a few
// seconds after losing it: a server that starts later than that is heard after a restart.
class SinkOutput final : public SoundOutput {
 public:
  bool Start(const Wave& wave) override {
    Stop();
    const QAudioDevice device = OutputDevice();
    if (device.isNull() || !device.isFormatSupported(FormatOf(wave))) return false;
    auto playback = std::make_unique<Playback>(device, wave);
    if (!playback->Opened()) return false;
    // A report that is still on its way when the sound is stopped or replaced is dropped.
    playback->WhenBroken(context_, [this, start = ++starts_] {
      if (start == starts_ && Failed) Failed();
    });
    playback_ = std::move(playback);
    return true;
  }

  void Stop() override {
    ++starts_;
    playback_.reset();
  }

 private:
  QObject context_;
  int starts_ = 0;
  std::unique_ptr<Playback> playback_;
};

}  // namespace

std::unique_ptr<SoundOutput> SystemSoundOutput() { return std::make_unique<SinkOutput>(); }

}  // namespace quorvane
