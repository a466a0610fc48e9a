// Comparing the names of files and archive members, in which the case of letters does not count.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace quorvane {

// Only ASCII letters are folded: other bytes belong to a code page that is not known here.
constexpr char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

inline std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerCase(c);
  return lower;
}

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

}  // namespace quorvane
