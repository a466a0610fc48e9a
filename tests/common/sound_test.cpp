/*
 * Tests sound from the bytes of a wave file to the separate program that plays it. The parser is
 * checked against files built in memory, and the player and its output against a program that
 * finds no device. The last tests feed that program by hand over its standard input, where a
 * header comes before the samples. Reports arrive through the event loop, so a test must wait for
 * them or process events before it counts them.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QProcess>

#include "common/paths.h"
#include "common/sound_player.h"
#include "common/sound_program.h"
#include "common/wave_file.h"
#include "driver/input.h"
#include "driver/sound_program.h"
#include "driver/sound_server.h"
#include "support/sandbox.h"
#include "support/wave_files.h"

namespace quorvane {
namespace {

using namespace std::string_literals;
using Samples = std::vector<std::int16_t>;

// Without the data chunk, and not cut short.
std::string Silent() {
  std::string file = WaveFile(1, 1, 22050, 16, "");
  // With no samples, the file's last eight bytes are the data chunk's name and size. Renaming it
  // leaves the chunk structure whole.
  return file.replace(file.size() - 8, 4, "fact");
}

TEST(Sound, WaveFilesGiveTheirSamplesOrAreRefused) {
  // Samples become signed 16 bits. Eight-bit ones are unsigned, so 0x80 is silence and 0xFF
  // becomes 0x7F00. Of 24 bits the lowest byte goes: 7, 1, 2 gives 0x0201. In stereo, a last frame
  // with one sample missing is dropped. Each refusal has its own wording, down to "1 byte" and "1
  // channel".
  const std::tuple<std::string, std::optional<Samples>, std::string> cases[] = {
      {WaveFile(1, 1, 11025, 8, "\x80\xFF\0"s), Samples{0, 0x7F00, -0x8000}, ""},
      {WaveFile(1, 2, 22050, 16, "\1\0\xFF\xFF\2\0"s), Samples{1, -1}, ""},
      {WaveFile(1, 1, 48000, 24, "\7\1\2"), Samples{0x0201}, ""},
      // A sample's bits lie at the top of its container, which the frame's size gives.
      {WaveFile(1, 1, 22050, 12, "\x10\x23\xF0\xFF"), Samples{0x2310, -0x10}, ""},
      {WaveFile(1, 2, 44100, 20, "\x10\x32\x54\xF0\xFF\xFF"), Samples{0x5432, -1}, ""},
      {WaveFile(1, 1, 48000, 24, "\0\7\1\2"s, 4), Samples{0x0201}, ""},
      {WaveFile(1, 2, 22050, 16, "\1\0\2\0\3\0", 3),
       {},
       "its frames of 3 bytes do not fit 2 channels of 16 bits"},
      {WaveFile(1, 1, 22050, 12, "\1\2", 1),
       {},
       "its frames of 1 byte do not fit 1 channel of 12 bits"},
      {WaveFile(1, 1, 22050, 16, "\1\2", 0),
       {},
       "its frames of 0 bytes do not fit 1 channel of 16 bits"},
      {WaveFile(1, 1, 22050, 16, std::string(16, '\1'), 8),
       {},
       "its frames of 8 bytes do not fit 1 channel of 16 bits"},
      {WaveFile(1, 8, 192000, 16, std::string(16, '\0')), Samples(8), ""},
      {WaveFile(2, 1, 22050, 16, "compressed"), {}, "it is not an uncompressed wave file"},
      {WaveFile(1, 0, 22050, 16, "no channel"), {}, "it has no channels"},
      {WaveFile(1, 9, 22050, 16, std::string(18, '\0')), {}, "it has more than 8 channels"},
      {WaveFile(1, 1, 1, 16, "too slow"), {}, "its sample rate of 1 Hz is out of range"},
      {WaveFile(1, 1, 22050, 0, "no bits"), {}, "its samples have 0 bits"},
      {WaveFile(1, 1, 22050, 16, "").substr(0, 36), {}, "it is cut short"},
      {WaveFile(1, 1, 22050, 16, ""), {}, "it is cut short"},
      {Silent(), {}, "it has no sound data"},
      {"RIFF", {}, "it is cut short"},
      {"ID3\4", {}, "it is not a wave file"},
      {"", {}, "the file is empty"},
  };
  for (const auto& [file, samples, fault] : cases) {
    // Stays empty when the file is accepted, and the table expects that too.
    std::string told;
    const std::optional<Wave> wave = ParseWave(AsBytes(file), &told);
    EXPECT_EQ(wave ? std::optional(wave->Samples) : std::nullopt, samples)
        << testing::PrintToString(file);
    EXPECT_EQ(told, fault) << testing::PrintToString(file);
  }
}

// No sound server can be reached where the tests run, so the sound program fails to open a device.
TEST(Sound, WithoutADeviceNothingIsPrintedAndTheCallerIsTold) {
  // The capture spans the inner block, so output made while the player is destroyed is caught as
  // well.
  testing::internal::CaptureStderr();
  {
    SoundPlayer player(SoundProgramOutput(SoundProgram()));
    std::vector<SoundFault> failures;
    player.Failed = [&](SoundFault fault) { failures.push_back(fault); };
    // Starting succeeds even without a device. The failure follows later, through the callback.
    EXPECT_EQ(player.Play(AppFolder() / "data/startup.wav"), SoundPlayer::Outcome::Playing);
    EXPECT_TRUE(WaitFor([&] { return !failures.empty(); }));
    EXPECT_THAT(failures, testing::ElementsAre(SoundFault::NoDevice));
    // A text file is refused at once, before any device matters.
    EXPECT_EQ(player.Play(AppFolder() / "data/units.lst"), SoundPlayer::Outcome::NotPlayable);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A tenth of a second: 2205 samples at 22050 a second.
const Wave Tone{1, 22050, Samples(2205, 0x1000)};

TEST(Sound, EachProgramTellsOfItsFailureUnlessItWasStoppedOrReplaced) {
  const auto output = SoundProgramOutput(SoundProgram());
  int failures = 0;
  output->Failed = [&](SoundFault) { ++failures; };
  for (int start = 1; start <= 2; ++start) {
    ASSERT_EQ(output->Start(Tone), std::nullopt);
    // Waits for the first report before the next start, which would otherwise replace the sound
    // and silence its report.
    EXPECT_TRUE(WaitFor([&] { return failures == start; }));
  }
  // A sound that another replaces, or that is stopped at once, tells nothing.
  ASSERT_EQ(output->Start(Tone), std::nullopt);
  ASSERT_EQ(output->Start(Tone), std::nullopt);
  ASSERT_EQ(output->Start(Tone), std::nullopt);
  output->Stop();
  // Once the programs have ended, a wrong report has had its chance to arrive before the count is
  // checked.
  EXPECT_TRUE(WaitForChildProcesses());
  EXPECT_EQ(failures, 2);

  // A missing program is told by Start itself, not through the callback.
  EXPECT_EQ(SoundProgramOutput(AppFolder() / "absent")->Start(Tone), SoundFault::NoProgram);
}

TEST(Sound, AnOutputThatGoesTakesItsProgramWithIt) {
  testing::internal::CaptureStderr();
  // Declared outside the block because the callback refers to it and a late report could come
  // after the output is gone.
  int failures = 0;
  {
    const auto output = SoundProgramOutput(SoundProgram());
    output->Failed = [&](SoundFault) { ++failures; };
    ASSERT_EQ(output->Start(Tone), std::nullopt);
  }
  // There is no waiting here: the program must have ended by the time the output's destructor
  // returns.
  EXPECT_EQ(ChildProcesses(), 0);
  // Delivers any report that is still queued, so that the count below can be trusted.
  QCoreApplication::processEvents();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

std::string HeaderOf(int channels, int rate, std::uint32_t count) {
  const SoundHeader header{channels, rate, count};
  // The header travels as the plain bytes of the struct, so the test builds it from the same type.
  return {reinterpret_cast<const char*>(&header), sizeof header};
}

TEST(Sound, TheProgramRefusesADamagedHeaderAndEndsWithItsInput) {
  struct Case {
    std::string Input;
    // True leaves the input open, so the program must reach its verdict without waiting for the
    // end of input.
    bool KeptOpen;
    SoundExit Exit;
  };
  // 200 bytes are 100 samples of 16 bits, so a count of 101 asks for one more than is sent.
  const std::string samples(200, '\1');
  // The count is in samples, not frames: 3 cannot be shared by 2 channels and is refused, while 8
  // over 8 channels is one whole frame. A header of 11 bytes is one short. A huge count is not
  // refused by itself: the program ends when the input does. A sound of no samples ends without
  // asking for a device.
  const Case cases[] = {
      {"", false, SoundExit::Refused},
      {HeaderOf(1, 22050, 100).substr(0, 11), false, SoundExit::Refused},
      {HeaderOf(0, 22050, 0), true, SoundExit::Refused},
      {HeaderOf(9, 22050, 9) + samples, true, SoundExit::Refused},
      {HeaderOf(-1, 22050, 0), true, SoundExit::Refused},
      {HeaderOf(1, 999, 100) + samples, true, SoundExit::Refused},
      {HeaderOf(1, 192001, 100) + samples, true, SoundExit::Refused},
      {HeaderOf(2, 22050, 3) + samples, true, SoundExit::Refused},
      // The input closes before the sound is whole: the editor has stopped it, or is gone.
      {HeaderOf(1, 22050, 101) + samples, false, SoundExit::Ended},
      {HeaderOf(1, 22050, 0xFFFFFFF0) + samples, false, SoundExit::Ended},
      {HeaderOf(1, 22050, 0), true, SoundExit::Ended},
      {HeaderOf(1, 22050, 100) + samples, true, SoundExit::NoDevice},
      {HeaderOf(8, 192000, 8) + samples.substr(0, 16), true, SoundExit::NoDevice},
  };
  for (const auto& [input, keptOpen, exit] : cases) {
    QProcess program;
    program.start(ToText(SoundProgram()), {});
    ASSERT_TRUE(program.waitForStarted());
    program.write(input.data(), static_cast<qint64>(input.size()));
    if (!keptOpen) program.closeWriteChannel();
    // This wait is limited, so a program that hangs on its open input fails the test.
    ASSERT_TRUE(program.waitForFinished()) << testing::PrintToString(input);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), static_cast<int>(exit)) << testing::PrintToString(input);
    // The exit code is the whole answer. Nothing may be printed on either channel.
    EXPECT_EQ(program.readAll() + program.readAllStandardError(), "");
  }
}

// As when the editor dies while its sound plays: the sound stops with the program.
TEST(SoundOnAServer, TheProgramEndsWithItsInputWhileItPlays) {
  // Stands before the program starts, so that there is a server to connect to.
  SoundServer server(1, 22050);
  // Longer than any test waits.
  const Bytes message = SoundMessage(Wave{1, 22050, Signal(22050 * 60)});
  QProcess program;
  program.start(ToText(SoundProgram()), {});
  ASSERT_TRUE(program.waitForStarted());
  program.write(reinterpret_cast<const char*>(message.data()), static_cast<qint64>(message.size()));
  // Makes sure that sound has reached the server, so the input closes during play and not before
  // it.
  EXPECT_TRUE(server.Hearing());
  program.closeWriteChannel();
  EXPECT_TRUE(WaitFor([&] { return program.state() == QProcess::NotRunning; }));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  // Closed input is an ordinary end, not a failure of the device.
  EXPECT_EQ(program.exitCode(), static_cast<int>(SoundExit::Ended));
}

}  // namespace
}  // namespace quorvane
