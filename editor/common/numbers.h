// Reading and rounding numbers the way every part of the editor does.
#pragma once

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quorvane {

// The upper limit of most number boxes.
inline constexpr int LargestWord = std::numeric_limits<std::uint16_t>::max();

// Halves go to the even neighbour; a value beyond the type gives its nearest bound.
template <typename Integer = int>
Integer Round(double value) {
  static_assert(sizeof(Integer) <= 4, "a double must hold the bounds exactly");
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  return static_cast<Integer>(
      std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

// Whether the text is a sign, digits with at most one point, and an exponent, between blanks.
bool IsNumber(const QString& text);

// The number that a text starts with, or 0.
double LeadingNumber(const QString& text);

}  // namespace quorvane
