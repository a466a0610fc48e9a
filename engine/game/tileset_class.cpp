/*
 * Loads a tileset's four files from a game archive and builds the pictures of its tiles from small
 * square blocks. A tile number leads to an image number, that to 16 block references, and those to
 * the pixels. Loading checks these links once, so that composing can follow them unchecked. Each
 * picture is put together on first request and then kept, as is each loaded tileset.
 */
#include "game/tileset_class.h"

#include <algorithm>
#include <string>

#include "archive/archive.h"
#include "game/byte_table.h"
#include "platform/installation.h"
#include "platform/message_box.h"

namespace quorvane {
namespace {

// Indexed by TilesetId, so the order matters.
constexpr std::array<const char*, TilesetCount> FileNames{
    "Badlands", "platform", "Install", "AshWorld", "Jungle", "Desert", "Ice", "Twilight"};

struct TileGroup {
  std::array<std::uint16_t, 10> Unused;
  std::array<std::uint16_t, TilesPerGroup> ImageNumbers;
};
static_assert(sizeof(TileGroup) == 52);

std::nullptr_t Fail(const std::string& text) {
  ShowError(text, "TilesetClass::TilesetLoad Error");
  return nullptr;
}

}  // namespace

std::unique_ptr<TilesetClass> TilesetClass::TilesetLoad(TilesetId id) {
  const Path path =
      FindIgnoringCase(ReadInstallPath(), id < FirstBroodWarTileset ? StarDatName : BrooDatName);
  const auto archive = Archive::OpenToRead(path);
  if (!archive) return Fail("Failed to open open archive " + path.string());

  auto tileset = std::make_unique<TilesetClass>();
  tileset->id_ = id;
  // The order counts: TakeImages checks its records against the groups and blocks taken before it.
  for (const auto& [extension, take] :
       {std::pair(".cv5", &TilesetClass::TakeGroups), std::pair(".vr4", &TilesetClass::TakeBlocks),
        std::pair(".vx4", &TilesetClass::TakeImages),
        std::pair(".wpe", &TilesetClass::TakePalette)}) {
    const std::string member = std::string("tileset\\") + FileNames[id] + extension;
    const auto file = archive->Read(member);
    if (!file) return Fail("Failed to open file " + member);
    if (!(*tileset.*take)(*file)) return Fail("The tileset is damaged at " + member);
  }
  return tileset;
}

bool TilesetClass::TakeGroups(ByteSpan file) {
  for (const TileGroup& group : RecordsIn<TileGroup>(file)) {
    // Appending whole groups makes the position equal the TileId: tile 35 is entry 3 of group 2,
    // as 2 * 16 + 3 = 35.
    imageNumbers_.insert(imageNumbers_.end(), group.ImageNumbers.begin(), group.ImageNumbers.end());
  }
  return !imageNumbers_.empty();
}

bool TilesetClass::TakeBlocks(ByteSpan file) {
  blocks_ = RecordsIn<Block>(file);
  return !blocks_.empty();
}

bool TilesetClass::TakeImages(ByteSpan file) {
  images_ = RecordsIn<BlockReferences>(file);
  composed_.resize(images_.size());
  for (std::uint16_t& number : imageNumbers_) {
    // Image 0 marks a tile that does not exist, so a number out of range turns into a missing tile
    // instead of failing the load.
    if (number >= images_.size()) number = 0;
  }
  return !images_.empty() && std::ranges::all_of(images_, [&](const BlockReferences& references) {
    // Checking the largest reference covers all 16, since halving keeps their order.
    return std::ranges::max(references) / 2U < blocks_.size();
  });
}

bool TilesetClass::TakePalette(ByteSpan file) {
  const auto palette = PaletteAt(file, 0, ChannelOrder::RedFirst);
  if (palette) palette_ = *palette;
  return palette.has_value();
}

const TileImage& TilesetClass::Compose(std::size_t number) const {
  auto image = std::make_unique<TileImage>();
  for (int y = 0; y < TileSize; ++y) {
    for (int across = 0; across < BlocksPerSide; ++across) {
      // For y = 13 and across = 2 this is reference 13 / 8 * 4 + 2 = 6, and the block's row 5
      // starts at its pixel 40.
      const std::uint16_t reference = images_[number][y / BlockSize * BlocksPerSide + across];
      const std::uint8_t* from = &blocks_[reference / 2][y % BlockSize * BlockSize];
      std::uint8_t* to = &(*image)[y * TileSize + across * BlockSize];
      if (reference % 2 == 0) {
        std::copy_n(from, BlockSize, to);
      } else {
        // Mirroring swaps left and right only; the rows keep their order.
        std::reverse_copy(from, from + BlockSize, to);
      }
    }
  }
  // The picture has its own allocation, so the reference handed out stays good while the tileset
  // lives.
  composed_[number] = std::move(image);
  return *composed_[number];
}

const TilesetClass* TilesetTable::Find(TilesetId id) {
  if (id < 0 || id >= TilesetCount) return nullptr;
  if (!tilesets_[id]) {
    auto loaded = TilesetClass::TilesetLoad(id);
    // A failure has shown a box, during which another map may have loaded this tileset.
    if (!loaded) return nullptr;
    tilesets_[id] = std::move(loaded);
  }
  return tilesets_[id].get();
}

}  // namespace quorvane
