/*
 * Joins the game's tables into two lists: a sprite number for each unit type, and a picture name
 * and selection circle for each sprite. The numbers in one table are indexes into the next, and
 * EntryOf checks each step. A table that is too short makes the whole read fail, while an index
 * that leads nowhere costs only that one entry.
 */
#include "game/sprite_tables.h"

#include <array>

#include "game/byte_table.h"
#include "quorvane/records.h"

namespace quorvane {
namespace {

// The files are read without any count of their own, so the lengths must fit the archive at hand.
struct TableSizes {
  std::size_t Flingies;
  std::size_t Sprites;
  std::size_t Images;
  std::size_t Circles;
  std::size_t CirclesOffset;  // In Sprites.dat.
};

constexpr TableSizes StarCraftSizes{184, 386, 756, 179, 1723};
constexpr TableSizes BroodWarSizes{209, 517, 999, 387, 2455};

constexpr int FirstSpriteWithCircle = 130;
constexpr std::array SelectionCircleSizes{22, 32, 48, 62, 72, 94, 110, 122, 146, 224};

// A missing member reads as an empty one, which is too short for any table.
Bytes Member(const Archive& archive, const char* name) {
  return archive.Read(name).value_or(Bytes());
}

// Strings are numbered from 1, so entry 0 is empty.
std::optional<std::vector<std::string>> ReadNames(ByteSpan file) {
  // The file begins with the number of strings, followed by one two-byte offset for each, counted
  // from the start of the file.
  const std::size_t count = ValueAt<std::uint16_t>(file, 0);
  const auto offsets = TableAt<std::uint16_t>(file, sizeof(std::uint16_t), count);
  if (!offsets) return std::nullopt;
  std::vector<std::string> names(1);
  for (const std::size_t offset : *offsets) {
    if (offset > file.size()) return std::nullopt;
    names.emplace_back(TextAt(file, offset));
  }
  return names;
}

std::optional<std::vector<int>> ReadUnitSprites(const Archive& archive, const TableSizes& sizes) {
  // TableAt answers a vector of its own, so the bytes from Member need not outlive the statement.
  const auto flingies = TableAt<std::uint8_t>(Member(archive, "arr\\Units.dat"), 0, UnitTypeCount);
  const auto sprites =
      TableAt<std::uint16_t>(Member(archive, "arr\\Flingy.dat"), 0, sizes.Flingies);
  if (!flingies || !sprites) return std::nullopt;
  std::vector<int> unitSprites;
  for (const int flingy : *flingies) {
    const std::uint16_t* sprite = EntryOf(*sprites, flingy);
    // An entry is added even when the flingy is unknown, since the list is indexed by unit type
    // and a gap would shift all later units.
    unitSprites.push_back(sprite ? *sprite : NoSprite);
  }
  return unitSprites;
}

std::optional<std::vector<SpriteInfo>> ReadSprites(const Archive& archive,
                                                   const TableSizes& sizes) {
  const Bytes file = Member(archive, "arr\\Sprites.dat");
  const auto images = TableAt<std::uint16_t>(file, 0, sizes.Sprites);
  const auto circles = TableAt<std::uint8_t>(file, sizes.CirclesOffset, sizes.Circles);
  // Signed, unlike the circles, and directly behind them: for Brood War at 2455 + 387 = 2842.
  const auto drops = TableAt<std::int8_t>(file, sizes.CirclesOffset + sizes.Circles, sizes.Circles);
  const auto numbers = TableAt<std::uint32_t>(Member(archive, "arr\\Images.dat"), 0, sizes.Images);
  const auto names = ReadNames(Member(archive, "arr\\Images.tbl"));
  if (!images || !circles || !drops || !numbers || !names) return std::nullopt;

  std::vector<SpriteInfo> sprites(sizes.Sprites);
  for (int sprite = 0; sprite < std::ssize(sprites); ++sprite) {
    // Goes from sprite to image, from image to string number, and from there to the name. If a
    // step fails the name stays empty, and SpriteCache::Picture answers null for it.
    const std::uint32_t* number = EntryOf(*numbers, (*images)[sprite]);
    const std::string* name = number ? EntryOf(*names, *number) : nullptr;
    if (name) sprites[sprite].PictureName = *name;

    // Sprites below 130 give a negative index, for which EntryOf answers null, so they keep no
    // circle. Sprite 133 reads entry 3.
    const std::uint8_t* circle = EntryOf(*circles, sprite - FirstSpriteWithCircle);
    if (circle && *circle < SelectionCircleSizes.size()) {
      // The table holds an index of a size, not the size: 3 means 62.
      sprites[sprite].CircleWidth = SelectionCircleSizes[*circle];
      // Needs no check, as this table is as long as that of the circles.
      sprites[sprite].CircleOffset = int{(*drops)[sprite - FirstSpriteWithCircle]};
    }
  }
  return sprites;
}

}  // namespace

std::optional<SpriteTables> ReadSpriteTables(const Archive& archive, bool expansion) {
  const TableSizes& sizes = expansion ? BroodWarSizes : StarCraftSizes;
  auto unitSprites = ReadUnitSprites(archive, sizes);
  auto sprites = ReadSprites(archive, sizes);
  if (!unitSprites || !sprites) return std::nullopt;
  return SpriteTables{std::move(*unitSprites), std::move(*sprites)};
}

// Tells which archive holds the picture. The first game's sprite count is the border: 385 belongs
// to it, 386 to the expansion.
bool IsExpansionSprite(int sprite) {
  // Three of the expansion's sprites show pictures that the first game already had.
  return sprite >= static_cast<int>(StarCraftSizes.Sprites) && sprite != 488 && sprite != 508 &&
         sprite != 510;
}

}  // namespace quorvane
