// Seeded damage to sound inputs, for the tests that try to break what reads them.
//
// Each test makes a few runs. QUORVANE_FUZZ_RUNS asks for another number of them, and
// QUORVANE_FUZZ_SEED gives the seed of the first. A run's damage depends on its seed alone.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

namespace quorvane {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : random_(seed) {}

  // From 0 to one less than the limit; 0 when there is no such number.
  int Below(std::size_t limit) { return limit == 0 ? 0 : static_cast<int>(random_() % limit); }
  bool OneIn(int times) { return Below(times) == 0; }
  // Mostly a small number, or one at the edge of some type's range.
  std::uint32_t Extreme();

  template <typename Range>
  auto& Pick(Range& range) {
    return *(std::begin(range) + Below(std::size(range)));
  }
  template <typename Value>
  Value Pick(std::initializer_list<Value> values) {
    return values.begin()[Below(values.size())];
  }

 private:
  std::mt19937 random_;
};

// Puts extreme values into a few fields of 1, 2 or 4 bytes. The length stays.
std::string Scratched(std::string bytes, Dice& dice);
// Scratches, and now and then cuts, lengthens or shifts as well.
std::string DamagedBytes(std::string bytes, Dice& dice);
// Drops, adds and repeats characters, with a liking for the marks of the text's syntax.
std::string DamagedText(std::string text, std::string_view marks, Dice& dice);

// Calls `run` with one seed after another, until the test fails. `run` answers whether its input
// was accepted. Each seed is printed before its run, so the last one names a crash or a hang too.
void ForEachSeed(int usualRuns, const std::function<bool(Dice&)>& run);

}  // namespace quorvane
