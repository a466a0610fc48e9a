// The files that hold palettes, and the table of player colours.
#pragma once

#include "art/colour.h"
#include "platform/files.h"

namespace quorvane {

// The entries that are the same in every tileset's palette.
inline constexpr int FirstSharedEntry = 16;
inline constexpr int LastSharedEntry = 199;

enum class ChannelOrder { RedFirst, BlueFirst };

Bytes EncodePalette(const Palette& palette, ChannelOrder order);

Palette ReadUnitPalette(const Path& sources);
// The palette of pictures that have no owner. One serves all tilesets, so it has neutral colours
// where theirs differ, and grey in place of a player's.
Palette MakeTerrainPalette(Palette units);

// owner.dat
Bytes MakePlayerColours(const Path& sources);

}  // namespace quorvane
