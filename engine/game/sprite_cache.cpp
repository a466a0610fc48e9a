/*
 * Loads the drawing tables and palettes once, then decodes pictures when they are first asked for
 * and keeps them. SpritesLoad has to succeed before sprites can be looked up. While drawing,
 * Picture and PaletteOf answer pointers into the cache, and failures are collected instead of
 * shown. EndDrawing hands those messages over and allows new attempts.
 */
#include "game/sprite_cache.h"

#include <utility>

#include "game/byte_table.h"
#include "platform/installation.h"
#include "quorvane/records.h"

namespace quorvane {
namespace {

constexpr int FirstPlayerShade = 8;
constexpr int PlayerColorCount = 256;

Path GameFile(const char* name) { return FindIgnoringCase(ReadInstallPath(), name); }

Bytes DataFile(const char* name) {
  return ReadFile(FindIgnoringCase(ReadDataPath(), name)).value_or(Bytes());
}

// Shades of grey stand in for a missing file, so that shapes can still be made out.
Palette ReadPalette(const char* name) {
  if (const auto palette = PaletteAt(DataFile(name), 0, ChannelOrder::BlueFirst)) return *palette;
  Palette greys;
  for (int i = 0; i < PaletteSize; ++i) greys[i] = MakePixel(i, i, i);
  return greys;
}

}  // namespace

bool SpriteCache::SpritesLoad() {
  // The sprite table doubles as the mark of being loaded. It is set last, so a failed load can be
  // tried again.
  if (!tables_.Sprites.empty()) return true;
  auto archive = Archive::OpenToRead(GameFile(StarDatName));
  if (!archive) {
    ShowMessage({"Failed to open stardat.mpq!", "SpritesLoad Debug"});
    return false;
  }
  const bool expansion = ReadBroodWarFlag();
  // The expansion's archive replaces the first for reading the tables, though the first must have
  // opened too.
  if (expansion) archive = Archive::OpenToRead(GameFile(BrooDatName));
  auto tables = archive ? ReadSpriteTables(*archive, expansion) : std::nullopt;
  if (!tables) return false;
  LoadPalettes();
  // One place for each sprite, so an index that Info accepts is valid here as well.
  pictures_.resize(tables->Sprites.size());
  tables_ = std::move(*tables);
  return true;
}

void SpriteCache::LoadPalettes() {
  unitsPalette_ = ReadPalette("units.pal");
  terrainPalette_ = ReadPalette("terrain.pal");
  // Copied whole, because PaletteOf rewrites only entries 8 to 15.
  playerPalette_ = unitsPalette_;
  playerShades_ = RecordsIn<Shades>(DataFile("owner.dat"));
  // Makes up missing records with zeros, so each code from 0 to 255 has shades even without the
  // file.
  playerShades_.resize(PlayerColorCount);
}

int SpriteCache::SpriteOfUnit(int unitType) const {
  const int* sprite = EntryOf(tables_.UnitSprites, unitType);
  return sprite ? *sprite : NoSprite;
}

const SpriteInfo* SpriteCache::Info(int sprite) const { return EntryOf(tables_.Sprites, sprite); }

const GRPClass* SpriteCache::Picture(int sprite) {
  const SpriteInfo* info = Info(sprite);
  if (!info || info->PictureName.empty()) return nullptr;
  auto& picture = pictures_[sprite];
  // A picture that failed is not read again for each unit that shows it, only after EndDrawing.
  if (!picture && !unreadable_.contains(sprite)) {
    picture = GRPLoadMPQ(GameFile(IsExpansionSprite(sprite) ? "broodat.mpq" : "stardat.mpq"),
                         "unit\\" + info->PictureName);
    if (!picture) unreadable_.insert(sprite);
  }
  return picture ? &*picture : nullptr;
}

std::optional<GRPClass> SpriteCache::GRPLoadMPQ(const Path& archivePath,
                                                const std::string& member) {
  const auto fail = [&](Message message) {
    // Members are remembered beyond EndDrawing, so a picture shared by several sprites, or failing
    // in each drawing, is reported once.
    if (reported_.insert(member).second) messages_.push_back(std::move(message));
    return std::nullopt;
  };
  const auto archive = Archive::OpenToRead(archivePath);
  if (!archive) return fail({archivePath, "GRPLoadMPQ - Failed to open archive"});
  const auto data = archive->Read(member);
  if (!data) return fail({member, "GRPLoadMPQ - Failed to open file"});
  auto picture = GRPClass::GRPLoad(*data);
  if (!picture)
    return fail({"The picture " + member + " is damaged.", ErrorTitle, MessageIcon::Error});
  return picture;
}

const Palette* SpriteCache::PaletteOf(int code) {
  if (code == UnitsPalette) return &unitsPalette_;
  if (code == TerrainPalette) return &terrainPalette_;
  const Shades* shades = EntryOf(playerShades_, code);
  if (!shades) return nullptr;
  for (int i = 0; i < RampSize; ++i) {
    // Reads from the units palette, which stays unchanged, so no shades of the previous player get
    // mixed in. If the first shade is 111, entry 8 takes colour 111.
    playerPalette_[FirstPlayerShade + i] = unitsPalette_[(*shades)[i]];
  }
  return &playerPalette_;
}

std::vector<Message> SpriteCache::EndDrawing() {
  unreadable_.clear();
  return std::exchange(messages_, {});
}

}  // namespace quorvane
