#include "common/sound_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QProcess>
#include <QTimer>
#include <chrono>

#include "common/paths.h"
#include "common/sound_program.h"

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

SoundFault FaultOf(QAudio::Error error) {
  return error == QAudio::OpenError ? SoundFault::NoDevice : SoundFault::DeviceLost;
}

void Later(QObject& context, const std::function<void()>& call) {
  QMetaObject::invokeMethod(
      &context, [call] { call(); }, Qt::QueuedConnection);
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

  // Qt tells of a stream that breaks or is played out through the sink's state, from within the
  // sink, which must not be destroyed there: so one of the two is called once, and only from the
  // event loop.
  void WhenEnded(QObject& context, const std::function<void(SoundFault)>& broken,
                 const std::function<void()>& playedOut) {
    const auto heard = [this, &context, broken, playedOut](QAudio::State state) {
      if (ended_) return;
      // Played out: a server that goes now breaks nothing.
      if (state == QAudio::IdleState && sink_.error() == QAudio::NoError) {
        ended_ = true;
        // The sink is idle once it has handed the last samples to the sound server, which still
        // has a buffer of them to play: an end before that would cut them off.
        const std::chrono::microseconds buffered(
            sink_.format().durationForBytes(static_cast<qint32>(sink_.bufferSize())));
        QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(2 * buffered), &context,
                           playedOut);
      } else if (IsFault(sink_.error())) {
        ended_ = true;
        Later(context, [broken, fault = FaultOf(sink_.error())] { broken(fault); });
      }
    };
    QObject::connect(&sink_, &QAudioSink::stateChanged, &watcher_, heard);
  }

 private:
  QBuffer samples_;
  QAudioSink sink_;
  QObject watcher_;  // Destroyed before the sink, which may still report while it goes.
  bool ended_ = false;
};

// Qt 6.4 keeps one connection to the sound server for the whole run, and tries again only a few
// seconds after losing it: so the editor plays through the sound program, a process for each sound.
class DeviceOutput final : public SoundOutput {
 public:
  explicit DeviceOutput(std::function<void()> playedOut) : playedOut_(std::move(playedOut)) {}

  std::optional<SoundFault> Start(const Wave& wave) override {
    Stop();
    const QAudioDevice device = OutputDevice();
    if (device.isNull() || !device.isFormatSupported(FormatOf(wave))) return SoundFault::NoDevice;
    auto playback = std::make_unique<Playback>(device, wave);
    if (!playback->Opened()) return SoundFault::NoDevice;
    // A report that is still on its way when the sound is stopped or replaced is dropped.
    const int start = ++starts_;
    playback->WhenEnded(
        context_,
        [this, start](SoundFault fault) {
          if (start == starts_ && Failed) Failed(fault);
        },
        [this, start] {
          if (start == starts_ && playedOut_) playedOut_();
        });
    playback_ = std::move(playback);
    return std::nullopt;
  }

  void Stop() override {
    ++starts_;
    playback_.reset();
  }

 private:
  std::function<void()> playedOut_;
  QObject context_;
  int starts_ = 0;
  std::unique_ptr<Playback> playback_;
};

// Nothing for a program that played its sound out, or was stopped.
std::optional<SoundFault> FaultOf(int code, QProcess::ExitStatus status) {
  if (status == QProcess::CrashExit) return SoundFault::NoProgram;
  switch (static_cast<SoundExit>(code)) {
    case SoundExit::Ended:
      return std::nullopt;
    case SoundExit::NoDevice:
      return SoundFault::NoDevice;
    case SoundExit::DeviceLost:
      return SoundFault::DeviceLost;
    case SoundExit::Refused:
      break;
  }
  return SoundFault::NoProgram;
}

// A program for each sound connects to the sound server afresh, so a server that has started or
// come back since the last sound is heard. The sound ends with the program's input.
class ProgramOutput final : public SoundOutput {
 public:
  explicit ProgramOutput(Path program) : program_(std::move(program)) {}

  ~ProgramOutput() override {
    Stop();
    // Killed, they end at once; Qt warns of a program that still runs when it is destroyed.
    for (QProcess* child : context_.findChildren<QProcess*>()) child->waitForFinished();
  }
  ProgramOutput(const ProgramOutput&) = delete;
  ProgramOutput& operator=(const ProgramOutput&) = delete;

  std::optional<SoundFault> Start(const Wave& wave) override {
    Stop();
    auto* child = new QProcess(&context_);
    child->setProgram(ToText(program_));
    child->setStandardOutputFile(QProcess::nullDevice());
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start();
    if (!child->waitForStarted()) {
      delete child;
      return SoundFault::NoProgram;
    }
    // A program that was stopped, or replaced, tells nothing.
    QObject::connect(child, &QProcess::finished, &context_,
                     [this, child, start = ++starts_](int code, QProcess::ExitStatus status) {
                       child->deleteLater();
                       if (child == child_) child_ = nullptr;
                       const std::optional<SoundFault> fault = FaultOf(code, status);
                       if (fault && start == starts_ && Failed) Failed(*fault);
                     });
    const Bytes message = SoundMessage(wave);
    child->write(reinterpret_cast<const char*>(message.data()),
                 static_cast<qint64>(message.size()));
    child_ = child;
    return std::nullopt;
  }

  void Stop() override {
    ++starts_;
    if (QProcess* child = std::exchange(child_, nullptr)) {
      child->closeWriteChannel();
      child->kill();
    }
  }

 private:
  Path program_;
  QObject context_;  // Owns the programs, until each has ended.
  QProcess* child_ = nullptr;
  int starts_ = 0;
};

}  // namespace

std::unique_ptr<SoundOutput> SystemSoundOutput() {
  return SoundProgramOutput(ToPath(QCoreApplication::applicationDirPath()) / SoundProgramName);
}

std::unique_ptr<SoundOutput> SoundProgramOutput(const Path& program) {
  return std::make_unique<ProgramOutput>(program);
}

std::unique_ptr<SoundOutput> DeviceSoundOutput(std::function<void()> playedOut) {
  return std::make_unique<DeviceOutput>(std::move(playedOut));
}

}  // namespace quorvane
