#include <gmock/gmock.h>

#include "common/sound_player.h"
#include "common/wave_file.h"
#include "support/sandbox.h"
#include "support/wave_files.h"

namespace quorvane {
namespace {

using namespace std::string_literals;
using Samples = std::vector<std::int16_t>;

// Without the data chunk, and not cut short.
std::string Silent() {
  std::string file = WaveFile(1, 1, 22050, 16, "");
  return file.replace(file.size() - 8, 4, "fact");
}

TEST(Sound, WaveFilesGiveTheirSamplesOrAreRefused) {
  const std::tuple<std::string, std::optional<Samples>, std::string> cases[] = {
      {WaveFile(1, 1, 11025, 8, "\x80\xFF\0"s), Samples{0, 0x7F00, -0x8000}, ""},
      {WaveFile(1, 2, 22050, 16, "\1\0\xFF\xFF\2\0"s), Samples{1, -1}, ""},
      {WaveFile(1, 1, 48000, 24, "\7\1\2"), Samples{0x0201}, ""},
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
    std::string told;
    const std::optional<Wave> wave = ParseWave(AsBytes(file), &told);
    EXPECT_EQ(wave ? std::optional(wave->Samples) : std::nullopt, samples)
        << testing::PrintToString(file);
    EXPECT_EQ(told, fault) << testing::PrintToString(file);
  }
}

TEST(Sound, WithoutADeviceNothingIsPrintedAndTheCallerIsTold) {
  testing::internal::CaptureStderr();
  SoundPlayer player;
  EXPECT_EQ(player.Play(AppFolder() / "data/startup.wav"), SoundPlayer::Outcome::NoDevice);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(player.Play(AppFolder() / "data/units.lst"), SoundPlayer::Outcome::NotPlayable);
}

}  // namespace
}  // namespace quorvane
