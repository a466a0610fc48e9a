#include <gmock/gmock.h>

#include "common/sound_player.h"
#include "common/wave_file.h"
#include "support/sandbox.h"

namespace quorvane {
namespace {

using namespace std::string_literals;
using Samples = std::vector<std::int16_t>;

std::string Field(std::uint32_t value, int size) {
  return {reinterpret_cast<const char*>(&value), static_cast<std::size_t>(size)};
}

// A chunk of odd length comes first, and the samples are said to be longer than they are.
std::string WaveFile(int encoding, int channels, int rate, int bits, const std::string& data) {
  return "RIFF....WAVELIST" + Field(1, 4) + "..fmt " + Field(16, 4) + Field(encoding, 2) +
         Field(channels, 2) + Field(rate, 4) + "......" + Field(bits, 2) + "data" + Field(~0U, 4) +
         data;
}

TEST(Sound, WaveFilesGiveTheirSamplesOrAreRefused) {
  const std::pair<std::string, std::optional<Samples>> cases[] = {
      {WaveFile(1, 1, 11025, 8, "\x80\xFF\0"s), Samples{0, 0x7F00, -0x8000}},
      {WaveFile(1, 2, 22050, 16, "\1\0\xFF\xFF\2\0"s), Samples{1, -1}},
      {WaveFile(1, 1, 48000, 24, "\7\1\2"), Samples{0x0201}},
      {WaveFile(2, 1, 22050, 16, "compressed"), {}},
      {WaveFile(1, 0, 22050, 16, "no channel"), {}},
      {WaveFile(1, 1, 1, 16, "too slow"), {}},
      {WaveFile(1, 1, 22050, 0, "no bits"), {}},
      {WaveFile(1, 1, 22050, 16, "").substr(0, 36), {}},
      {"RIFF", {}},
  };
  for (const auto& [file, samples] : cases) {
    const std::optional<Wave> wave = ParseWave(AsBytes(file));
    EXPECT_EQ(wave ? std::optional(wave->Samples) : std::nullopt, samples)
        << testing::PrintToString(file);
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
