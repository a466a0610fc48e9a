/*
 * Turns 256 entries of four bytes into pixels, swapping the outer channels when blue comes first.
 */
#include "game/palette.h"

#include <algorithm>

#include "game/byte_table.h"

namespace quorvane {

std::optional<Palette> PaletteAt(ByteSpan bytes, std::size_t offset, ChannelOrder order) {
  using Entry = std::array<std::uint8_t, 4>;
  // Asks for all 1024 bytes at once, so a short palette is refused, never partly filled.
  const auto entries = TableAt<Entry>(bytes, offset, PaletteSize);
  if (!entries) return std::nullopt;
  Palette palette;
  std::ranges::transform(*entries, palette.begin(), [order](const Entry& entry) {
    return order == ChannelOrder::RedFirst ? MakePixel(entry[0], entry[1], entry[2])
                                           : MakePixel(entry[2], entry[1], entry[0]);
  });
  return palette;
}

}  // namespace quorvane
