// Timing work, and printing the figures beside their targets.
#pragma once

#include <functional>
#include <string>

namespace quorvane {

// The seconds that one run of `work` takes: the median of several measurements. `reset`, when
// given, runs untimed after each run.
double Seconds(const std::function<void()>& work, const std::function<void()>& reset = {});

inline constexpr int ViewWidth = 1920;
inline constexpr int ViewHeight = 1080;

// The seconds of one plain copy of a view of 32-bit pixels: the unit of the drawing figures.
double ViewCopySeconds();

// Prints one line: what was measured, the value, the target, and "ok" or "over".
void Report(const std::string& what, double value, double atMost, const std::string& unit);

// Adds a group of figures to the run; meant for a variable at namespace scope. Each group starts in
// a sandbox of its own, with the engine open and every question answered No.
struct FigureGroup {
  FigureGroup(const char* name, void (*measure)());
};

}  // namespace quorvane
