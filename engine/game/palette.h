// The 256 colours that an 8-bit picture is shown in.
#pragma once

#include <array>
#include <optional>

#include "platform/device_context.h"
#include "platform/files.h"

namespace quorvane {

inline constexpr int PaletteSize = 256;
// Player colours and text colours are runs of this many shades.
inline constexpr int RampSize = 8;

using Palette = std::array<Pixel, PaletteSize>;

enum class ChannelOrder { RedFirst, BlueFirst };

// Reads entries of three channels and an unused byte. Nothing when the bytes end too soon.
std::optional<Palette> PaletteAt(ByteSpan bytes, std::size_t offset, ChannelOrder order);

}  // namespace quorvane
