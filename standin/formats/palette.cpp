/*
 * Converts palettes to file bytes and builds the derived ones. The unit palette is read from a
 * text table, and the terrain palette is a copy of it with some stretches painted over. Player
 * colours come from a table of their own, one byte a shade.
 */
#include "formats/palette.h"

#include <cmath>

#include "table.h"

namespace quorvane {

Bytes EncodePalette(const Palette& palette, ChannelOrder order) {
  Bytes bytes;
  for (Colour colour : palette) {
    // The loop holds a copy of the colour, so the swap leaves the caller's palette as it was.
    if (order == ChannelOrder::BlueFirst) std::swap(colour.Red, colour.Blue);
    for (const float channel : {colour.Red, colour.Green, colour.Blue, 0.0f}) {
      bytes.push_back(std::lround(std::clamp(channel, 0.0f, 255.0f)));
    }
  }
  return bytes;
}

Palette ReadUnitPalette(const Path& sources) {
  Palette palette;
  for (const Row& row : ReadTable(sources, "palette")) {
    palette.at(row.Number("entry")) = Rgb(row.Number("colour", 16));
  }
  return palette;
}

Palette MakeTerrainPalette(Palette units) {
  constexpr Colour earth = Rgb(0x5C5040);
  std::fill(units.begin() + 1, units.begin() + FirstPlayerEntry, earth);
  std::fill(units.begin() + LastSharedEntry + 1, units.end() - 1, earth);
  for (int shade = 0; shade < PlayerShades; ++shade) {
    Colour& colour = units[FirstPlayerEntry + shade];
    // Red serves as the brightness: 255 gives the full grey, 51 a fifth of it.
    colour = Rgb(0xC8CCD4) * (colour.Red / 255);
  }
  return units;
}

Bytes MakePlayerColours(const Path& sources) {
  constexpr int colourNumbers = 256;
  const Table colours = ReadTable(sources, "player_colours");
  Bytes bytes;
  // Maps may hold any number; those that the game does not name repeat the ones that it does.
  for (int number = 0; number < colourNumbers; ++number) {
    // With 8 rows, number 9 takes row 1. The table needs at least one row.
    const Row& colour = colours.at(number % colours.size());
    for (int shade = 0; shade < PlayerShades; ++shade) {
      bytes.push_back(colour.Number("shade" + std::to_string(shade)));
    }
  }
  return bytes;
}

}  // namespace quorvane
