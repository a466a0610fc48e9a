// Palettes of 256 colours, the files that hold them, and the table of player colours.
#pragma once

#include <array>

#include "art/colour.h"
#include "platform/files.h"

namespace quorvane {

inline constexpr int PaletteSize = 256;
using Palette = std::array<Colour, PaletteSize>;

// A player's colour replaces these entries of a picture's palette, brightest first.
inline constexpr int FirstPlayerEntry = 8;
inline constexpr int PlayerShades = 8;

enum class ChannelOrder { RedFirst, BlueFirst };

Bytes EncodePalette(const Palette& palette, ChannelOrder order);

Palette ReadUnitPalette(const Path& sources);
// The palette of pictures that are drawn without an owner: grey in place of a player's colour.
Palette WithoutPlayerColour(Palette palette);

// owner.dat
Bytes MakePlayerColours(const Path& sources);

}  // namespace quorvane
