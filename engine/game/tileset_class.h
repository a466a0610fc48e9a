// The game's tilesets, which say what each tile looks like.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/palette.h"
#include "quorvane/records.h"

namespace quorvane {

// Palette indexes, top row first.
using TileImage = std::array<std::uint8_t, TileSize * TileSize>;

class TilesetClass {
 public:
  // Null, after a message, when a file is missing or damaged.
  static std::unique_ptr<TilesetClass> TilesetLoad(TilesetId id);

  TilesetId Id() const { return id_; }
  const Palette& Colors() const { return palette_; }

  bool TileExists(TileId tile) const { return ImageNumber(tile) != 0; }
  // Image 0 for a tile that does not exist.
  const TileImage& Image(TileId tile) const {
    const std::size_t number = ImageNumber(tile);
    return composed_[number] ? *composed_[number] : Compose(number);
  }

 private:
  static constexpr int BlockSize = 8;
  static constexpr int BlocksPerSide = TileSize / BlockSize;
  using Block = std::array<std::uint8_t, BlockSize * BlockSize>;
  // Each is a block's number times 2, plus 1 when it is mirrored.
  using BlockReferences = std::array<std::uint16_t, BlocksPerSide * BlocksPerSide>;

  std::size_t ImageNumber(TileId tile) const {
    return tile < imageNumbers_.size() ? imageNumbers_[tile] : 0;
  }
  const TileImage& Compose(std::size_t number) const;

  // Each takes one of the four files, and answers false when it is damaged.
  bool TakeGroups(ByteSpan file);
  bool TakeBlocks(ByteSpan file);
  bool TakeImages(ByteSpan file);
  bool TakePalette(ByteSpan file);

  TilesetId id_ = 0;
  Palette palette_{};
  std::vector<std::uint16_t> imageNumbers_;  // By tile.
  std::vector<BlockReferences> images_;
  std::vector<Block> blocks_;
  mutable std::vector<std::unique_ptr<TileImage>> composed_;  // By image, on first use.
};

// Loads each tileset once, for all the maps that use it.
class TilesetTable {
 public:
  // Null for an unknown number or a failed load, which the next call tries again.
  const TilesetClass* Find(TilesetId id);

 private:
  std::array<std::unique_ptr<TilesetClass>, TilesetCount> tilesets_;
};

}  // namespace quorvane
