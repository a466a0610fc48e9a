// The sound program: plays one sound for the editor, and ends (common/sound_program.h).

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "common/sound_output.h"
#include "common/sound_program.h"

namespace {

using namespace quorvane;

// Without static destructors: Qt's sound system is not made to be taken down, and the sanitizers
// would count what it leaves as leaks.
[[noreturn]] void End(SoundExit how) { std::_Exit(static_cast<int>(how)); }

// Nothing when the input closes before the sound is whole. A damaged header ends the program.
std::optional<Wave> ReadSound() {
  SoundHeader header{};
  if (std::fread(&header, sizeof header, 1, stdin) != 1 || !IsPlayable(header)) {
    End(SoundExit::Refused);
  }
  Wave wave{header.Channels, header.SampleRate};
  // A piece at a time, so that a count that the input does not bear out is never allocated.
  constexpr std::size_t Piece = 1 << 16;
  while (wave.Samples.size() < header.SampleCount) {
    const std::size_t read = wave.Samples.size();
    wave.Samples.resize(std::min<std::size_t>(header.SampleCount, read + Piece));
    const std::size_t wanted = wave.Samples.size() - read;
    if (std::fread(&wave.Samples[read], sizeof wave.Samples[0], wanted, stdin) != wanted) {
      return std::nullopt;
    }
  }
  return wave;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt warns on the editor's terminal when there is no sound server; how this ends tells that.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const QCoreApplication application(argc, argv);

  const std::optional<Wave> wave = ReadSound();
  if (!wave) End(SoundExit::Ended);
  // The input stays open while the sound is to play: it closes when the editor stops the sound,
  // and when the editor dies.
  std::thread([] {
    while (std::getchar() != EOF) {
    }
    End(SoundExit::Ended);
  }).detach();
  if (wave->Samples.empty()) End(SoundExit::Ended);

  const auto output = DeviceSoundOutput([] { End(SoundExit::Ended); });
  output->Failed = [](SoundFault fault) {
    End(fault == SoundFault::DeviceLost ? SoundExit::DeviceLost : SoundExit::NoDevice);
  };
  if (output->Start(*wave).has_value()) End(SoundExit::NoDevice);
  QCoreApplication::exec();
  End(SoundExit::Ended);
}
