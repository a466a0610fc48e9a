/*
 * Builds the data tables of one edition from the source tables. A file here is a run of arrays,
 * one value per id, so an array starts at the id count times the bytes per id before it. The files
 * refer to one another: a unit names a flingy, that a sprite, that an image, and the image a
 * string in images.tbl. PictureMember builds on the same PictureName as those strings, which keeps
 * the names and the archive members in step.
 */
#include "formats/game_tables.h"

#include <algorithm>
#include <array>

#include "table.h"

namespace quorvane {
namespace {

using std::uint16_t;
using std::uint32_t;
using std::uint8_t;

constexpr int UnitTypes = 228;
// Entry i of the arrays for selectable sprites belongs to sprite 130 + i.
constexpr int FirstSelectableSprite = 130;

// Row i of the table becomes element i, so the order of the rows sets the ids. Too few rows throw;
// rows past count are ignored.
template <typename Word>
void StoreColumn(Bytes& bytes, int offset, const Table& table, std::string_view column, int count) {
  for (int i = 0; i < count; ++i) {
    Store<Word>(bytes, offset + i * sizeof(Word), table.at(i).Number(column));
  }
}

// Stores arrays of 16-bit words back to back.
void StoreWords(Bytes& bytes, int offset, const Table& table,
                std::initializer_list<std::string_view> columns, int count) {
  // For the unit costs the arrays start at 14860, 15316 and 15772, since 228 words take 456 bytes.
  for (const std::string_view column : columns) {
    StoreColumn<uint16_t>(bytes, offset, table, column, count);
    offset += 2 * count;
  }
}

Bytes UnitsDat(const Table& units, const Edition& edition) {
  constexpr int shields = 2700, hitPoints = 3156, armor = 8856, costs = 14860;
  // The first game has no flingies for the expansion's units; they share that of all unused types.
  constexpr int unusedFlingy = 43;
  Bytes bytes(edition.UnitTableSize);
  for (int unit = 0; unit < UnitTypes; ++unit) {
    const int flingy = units.at(unit).Number("flingy");
    // In the first game flingies from 184 on are replaced, as FlingyDat has no entry for them.
    bytes[unit] = flingy < edition.Flingies ? flingy : unusedFlingy;
  }
  StoreColumn<uint16_t>(bytes, shields, units, "shields", UnitTypes);
  StoreColumn<uint32_t>(bytes, hitPoints, units, "hit_points", UnitTypes);
  StoreColumn<uint8_t>(bytes, armor, units, "armor", UnitTypes);
  StoreWords(bytes, costs, units, {"minerals", "gas", "time"}, UnitTypes);
  return bytes;
}

Bytes WeaponsDat(const Table& weapons, const Edition& edition) {
  constexpr int recordSize = 42, sizeBeforeDamage = 28;
  const int count = edition.Weapons;
  Bytes bytes(count * recordSize);
  // Both constants are bytes per weapon, so the damage starts at 100 * 28 = 2800 in one edition
  // and at 130 * 28 = 3640 in the other.
  StoreWords(bytes, count * sizeBeforeDamage, weapons, {"damage", "bonus"}, count);
  return bytes;
}

Bytes UpgradesDat(const Table& upgrades, const Edition& edition) {
  constexpr int sizeBeforeLevel = 19;
  const int count = edition.Upgrades;
  Bytes bytes(count * edition.UpgradeRecordSize);
  StoreWords(
      bytes, 0, upgrades,
      {"mineral_base", "mineral_factor", "gas_base", "gas_factor", "time_base", "time_factor"},
      count);
  // Follows 19 bytes per upgrade, at 46 * 19 = 874 in the first game. There it ends the file; the
  // expansion's longer records leave one more array of zeros.
  StoreColumn<uint8_t>(bytes, count * sizeBeforeLevel, upgrades, "max_level", count);
  return bytes;
}

Bytes TechDataDat(const Table& techs, const Edition& edition) {
  Bytes bytes(edition.Techs * edition.TechRecordSize);
  StoreWords(bytes, 0, techs, {"minerals", "gas", "time", "energy"}, edition.Techs);
  return bytes;
}

Bytes FlingyDat(const Table& units, const Edition& edition) {
  constexpr int recordSize = 15;
  Bytes bytes(edition.Flingies * recordSize);
  for (const Row& unit : units) {
    const int flingy = unit.Number("flingy");
    // Units may share a flingy, and the last one then sets its sprite. Flingies outside the
    // edition are skipped, as Store would throw.
    if (flingy < edition.Flingies) Store<uint16_t>(bytes, 2 * flingy, unit.Number("sprite"));
  }
  return bytes;
}

// The narrowest selection ellipse that goes around a picture, or else the widest.
int CircleAround(int width) {
  constexpr std::array widths{22, 32, 48, 62, 72, 94, 110, 122, 146, 224};
  // The search leaves out the last width, so anything above 146 ends at index 9. A width of 50
  // gives index 3, the ellipse of 62.
  return std::lower_bound(widths.begin(), widths.end() - 1, width) - widths.begin();
}

Bytes SpritesDat(const Table& sprites, const Edition& edition) {
  const int selectable = edition.SelectableSprites;
  // The circles come after four bytes per sprite and one per selectable sprite: 4 * 386 + 179 =
  // 1723 in the first game. The vertical offsets follow them.
  const int circles = 4 * edition.Sprites + selectable;
  Bytes bytes(circles + 2 * selectable);
  StoreColumn<uint16_t>(bytes, 0, sprites, "image", edition.Sprites);
  for (int i = 0; i < selectable; ++i) {
    const int width = sprites.at(FirstSelectableSprite + i).Number("width");
    bytes[circles + i] = CircleAround(width);
    // Down from the middle of the picture to about where it stands on the ground.
    bytes[circles + selectable + i] = 6 + width / 12;
  }
  return bytes;
}

Bytes ImagesDat(const Edition& edition) {
  constexpr int recordSize = 38;
  Bytes bytes(edition.Images * recordSize);
  // Strings are counted from 1 here, so image 0 refers to the first string of ImagesTbl.
  for (int image = 0; image < edition.Images; ++image) Store<uint32_t>(bytes, 4 * image, image + 1);
  return bytes;
}

std::string PictureName(int image) { return "standin\\" + std::to_string(image) + ".grp"; }

Bytes ImagesTbl(const Edition& edition) {
  Bytes bytes(2 + 2 * edition.Images);
  Store<uint16_t>(bytes, 0, edition.Images);
  for (int image = 0; image < edition.Images; ++image) {
    // Taken before the name is appended, so it is where the name starts. With 756 images the first
    // one is at 1514.
    Store<uint16_t>(bytes, 2 + 2 * image, bytes.size());
    Append(bytes, AsBytes(PictureName(image)));
    bytes.push_back(0);
  }
  return bytes;
}

}  // namespace

FileSet MakeGameTables(const Path& sources, const Edition& edition) {
  // Read once for two files, so that units.dat and flingy.dat agree on the flingies.
  const Table units = ReadTable(sources, "units");
  return {
      {"arr\\units.dat", UnitsDat(units, edition)},
      {"arr\\weapons.dat", WeaponsDat(ReadTable(sources, "weapons"), edition)},
      {"arr\\upgrades.dat", UpgradesDat(ReadTable(sources, "upgrades"), edition)},
      {"arr\\techdata.dat", TechDataDat(ReadTable(sources, "techs"), edition)},
      {"arr\\flingy.dat", FlingyDat(units, edition)},
      {"arr\\sprites.dat", SpritesDat(ReadTable(sources, "sprites"), edition)},
      {"arr\\images.dat", ImagesDat(edition)},
      {"arr\\images.tbl", ImagesTbl(edition)},
  };
}

// The strings in images.tbl leave out this folder, while the archive member needs it.
std::string PictureMember(int image) { return "unit\\" + PictureName(image); }

Bytes MakeUnitWeapons(const Path& sources) {
  const Table units = ReadTable(sources, "units");
  // One byte per unit for the ground weapons, then as many for the air weapons from 228 on.
  Bytes bytes(2 * UnitTypes);
  StoreColumn<uint8_t>(bytes, 0, units, "ground_weapon", UnitTypes);
  StoreColumn<uint8_t>(bytes, UnitTypes, units, "air_weapon", UnitTypes);
  return bytes;
}

}  // namespace quorvane
