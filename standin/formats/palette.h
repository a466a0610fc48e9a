// The files that hold palettes, and the table of player colours.
#pragma once

#include "art/colour.h"
#include "platform/files.h"

namespace quorvane {

enum class ChannelOrder { RedFirst, BlueFirst };

Bytes EncodePalette(const Palette& palette, ChannelOrder order);

Palette ReadUnitPalette(const Path& sources);
// The palette of pictures that are drawn without an owner: grey in place of a player's colour.
Palette WithoutPlayerColour(Palette palette);

// owner.dat
Bytes MakePlayerColours(const Path& sources);

}  // namespace quorvane
