// Colours that can be mixed and lit before they are matched to a palette.
#pragma once

#include <algorithm>
#include <array>

namespace quorvane {

// Each channel runs from 0 to 255; light may push it beyond.
struct Colour {
  float Red = 0;
  float Green = 0;
  float Blue = 0;

  constexpr Colour operator*(float light) const {
    return {Red * light, Green * light, Blue * light};
  }
  constexpr Colour operator+(Colour other) const {
    return {Red + other.Red, Green + other.Green, Blue + other.Blue};
  }
};

// From 0xRRGGBB.
constexpr Colour Rgb(int value) {
  return {static_cast<float>(value >> 16 & 255), static_cast<float>(value >> 8 & 255),
          static_cast<float>(value & 255)};
}

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

constexpr Colour Mix(Colour from, Colour to, float amount) {
  return from * (1 - Clamp01(amount)) + to * Clamp01(amount);
}

inline constexpr int PaletteSize = 256;
using Palette = std::array<Colour, PaletteSize>;

// A player's colour replaces these entries of a picture's palette, brightest first.
inline constexpr int FirstPlayerEntry = 8;
inline constexpr int PlayerShades = 8;

}  // namespace quorvane
