#include "support/damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace quorvane {
namespace {

int NumberFromEnvironment(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? std::stoi(text) : usual;
}

}  // namespace

std::uint32_t Dice::Extreme() {
  if (OneIn(4)) return random_();
  if (OneIn(3)) return Below(Pick({16, 300}));
  const std::uint32_t edge = Pick({0u, 1u << 7, 1u << 8, 1u << 15, 1u << 16, 1u << 31});
  return OneIn(4) ? edge - Below(40) : edge + 1 - Below(3);
}

std::string Scratched(std::string bytes, Dice& dice) {
  for (int blows = 1 + dice.Below(dice.Pick({2, 8, 40})); blows > 0; --blows) {
    const std::size_t width = dice.Pick({1, 2, 4});
    // Records lie on even offsets, but not always on multiples of four.
    const std::size_t at = dice.Below(bytes.size()) & (width == 1 ? ~0 : ~1);
    const std::uint32_t value = dice.Extreme();
    std::memcpy(&bytes[at], &value, std::min(width, bytes.size() - at));
  }
  return bytes;
}

std::string DamagedBytes(std::string bytes, Dice& dice) {
  const int at = dice.Below(bytes.size());
  const int length = 1 + dice.Below(dice.Pick({4, 100, 5000}));
  const char filler = static_cast<char>(dice.Extreme());
  switch (dice.Below(12)) {
    case 0:
      return bytes.substr(0, at);
    case 1:
      return bytes.erase(at, length);
    case 2:
      return bytes.insert(at, length, filler);
    case 3:
      return bytes + bytes.substr(at, length);
    case 4:
      std::fill_n(&bytes[at], std::min<std::size_t>(length, bytes.size() - at), filler);
      return bytes;
    default:
      return Scratched(std::move(bytes), dice);
  }
}

std::string DamagedText(std::string text, std::string_view marks, Dice& dice) {
  for (int blows = 1 + dice.Below(3); blows > 0; --blows) {
    const int at = dice.Below(text.size());
    const int source = dice.Below(text.size());
    const std::string patch = dice.Pick<std::string>({"",
                                                      {dice.Pick(marks)},
                                                      {static_cast<char>(dice.Below(256))},
                                                      std::to_string(dice.Extreme()),
                                                      text.substr(source, dice.Below(80))});
    text.replace(at, dice.Below(4), patch);
  }
  return text;
}

void ForEachSeed(int usualRuns, const std::function<bool(Dice&)>& run) {
  const int first = NumberFromEnvironment("QUORVANE_FUZZ_SEED", 0);
  const int runs = NumberFromEnvironment("QUORVANE_FUZZ_RUNS", usualRuns);
  int done = 0;
  int accepted = 0;
  std::cout << "Seeds:";
  for (; done < runs && !testing::Test::HasFailure(); ++done) {
    const std::string seed = std::to_string(first + done);
    std::cout << ' ' << seed << std::flush;
    SCOPED_TRACE("To repeat: QUORVANE_FUZZ_RUNS=1 QUORVANE_FUZZ_SEED=" + seed);
    Dice dice(first + done);
    std::srand(first + done);  // The terrain brushes draw from this.
    EXPECT_NO_THROW(accepted += run(dice));
  }
  std::cout << '\n' << done << " runs, " << accepted << " accepted\n";
  EXPECT_TRUE(accepted > 0 || done < usualRuns) << "no input got past the first check";
}

}  // namespace quorvane
