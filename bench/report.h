// Timing work, and printing the figures beside their targets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorvane {

// The seconds that one run of `work` takes: the median of several measurements. `reset`, when
// given, runs untimed after each run.
double Seconds(const std::function<void()>& work, const std::function<void()>& reset = {});

// A work to time, and what to do untimed after each run of it.
struct Timed {
  std::function<void()> Work;
  std::function<void()> Reset = {};
};

// The seconds of the fastest run of each of two works, timed in alternating short turns. A load
// that comes and goes then falls on both alike, and slows the fastest runs least: for the figures
// that compare two works, and those that a load could carry past their limits.
struct Fastest {
  double First;
  double Second;
};
// Each side runs for a second, and at least this often. A work that waits for the disk varies by
// more from run to run, and takes more runs to find its fastest.
inline constexpr int LeastRuns = 5;
Fastest FastestInTurns(const Timed& first, const Timed& second, int leastRuns = LeastRuns);
double FastestSeconds(const Timed& work);
// Called by a work timed by those two: the run is timed from here, and not from its start.
void RestartClock();

inline constexpr int ViewWidth = 1920;
inline constexpr int ViewHeight = 1080;

// The seconds of one plain copy of a view of 32-bit pixels, the fastest of several: the unit of the
// drawing figures.
double ViewCopySeconds();

// What StormLib alone does to read a map's scenario: the yardstick of opening.
std::vector<std::uint8_t> BareScenario(const char* map);

// Prints one line: what was measured, the value, the target, and "ok" or "over".
void Report(const std::string& what, double value, double atMost, const std::string& unit);

// Adds a group of figures to the run; meant for a variable at namespace scope. Each group runs in a
// process and a sandbox of its own, with the engine open and every question answered No.
struct FigureGroup {
  FigureGroup(const char* name, void (*measure)());
};

}  // namespace quorvane
