/*
 * Encodes painted terrain as tile groups, tile images, pixel blocks and a palette. The painted
 * cells are reduced to palette entries first, then cut into blocks, and equal blocks are stored
 * once and shared by number. The order in which tiles are added fixes their image numbers.
 */
#include "formats/tileset.h"

#include <unordered_map>

#include "art/quantize.h"
#include "art/tile_art.h"
#include "formats/palette.h"

namespace quorvane {
namespace {

constexpr int BlockSize = 8;
constexpr int BlocksPerTile = 16;
constexpr int UnusedGroupWords = 10;
// The lowest bit of a reference to a block mirrors it.
constexpr std::size_t MaxBlocks = 0x8000;

// Cuts tiles into blocks, and keeps each distinct block once.
struct TileImages {
  void AddBlock(const std::string& pixels) {
    // The size is taken before the insertion, so a new block's number is its position in Blocks.
    const auto [entry, fresh] = Numbers.try_emplace(pixels, Numbers.size());
    if (Numbers.size() > MaxBlocks) throw std::runtime_error("a tileset has too many blocks");
    if (fresh) Append(Blocks, AsBytes(pixels));
    // Doubling leaves the mirror bit clear. The highest number, 0x7FFF, becomes 0xFFFE and still
    // fits 16 bits.
    Append<std::uint16_t>(Images, 2 * entry->second);
  }

  void AddTile(const CellPicture& cell, int left, const Quantizer& colours) {
    std::string pixels(BlockSize * BlockSize, 0);
    for (int top = 0; top < TileSize; top += BlockSize) {
      for (int x = left; x < left + TileSize; x += BlockSize) {
        for (int i = 0; i < std::ssize(pixels); ++i) {
          pixels[i] = colours.Entry(cell.At(x + i % BlockSize, top + i / BlockSize));
        }
        AddBlock(pixels);
      }
    }
  }

  Bytes Images;
  Bytes Blocks;
  std::unordered_map<std::string, std::size_t> Numbers;
};

Bytes EncodeGroups(const TileArt& art) {
  Bytes bytes;
  for (const auto& group : art.Groups) {
    // The added words are zero, and the group's image numbers follow them.
    bytes.resize(bytes.size() + 2 * UnusedGroupWords);
    for (const int image : group) Append<std::uint16_t>(bytes, image);
  }
  return bytes;
}

}  // namespace

FileSet MakeTileset(const Path& sources, const Row& tileset) {
  const TileArt art = PaintTiles(sources, tileset);
  const Quantizer colours(art.Cells);
  TileImages tiles;
  const std::string black(BlockSize * BlockSize, 0);
  // Makes image 0 wholly black. Cell n then gives images 2n + 1 and 2n + 2, its left and right
  // halves.
  for (int i = 0; i < BlocksPerTile; ++i) tiles.AddBlock(black);
  for (const CellPicture& cell : art.Cells) {
    for (const int left : {0, TileSize}) tiles.AddTile(cell, left, colours);
  }
  const std::string stem = "tileset\\" + tileset.Text("tileset");
  return {{stem + ".cv5", EncodeGroups(art)},
          {stem + ".vx4", tiles.Images},
          {stem + ".vr4", tiles.Blocks},
          {stem + ".wpe", EncodePalette(colours.Colours(), ChannelOrder::RedFirst)}};
}

}  // namespace quorvane
