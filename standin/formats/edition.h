// What differs between the archives of the game and of its expansion.
#pragma once

#include <string_view>

namespace quorvane {

struct Edition {
  std::string_view Archive;  // Without its extension.
  int Weapons;
  int Upgrades;
  int Techs;
  int Flingies;
  int Sprites;
  int SelectableSprites;
  int Images;
  int UnitTableSize;
  int UpgradeRecordSize;
  int TechRecordSize;
};

inline constexpr Edition StarCraft{.Archive = "StarDat",
                                   .Weapons = 100,
                                   .Upgrades = 46,
                                   .Techs = 24,
                                   .Flingies = 184,
                                   .Sprites = 386,
                                   .SelectableSprites = 179,
                                   .Images = 756,
                                   .UnitTableSize = 19192,
                                   .UpgradeRecordSize = 20,
                                   .TechRecordSize = 18};

inline constexpr Edition BroodWar{.Archive = "BrooDat",
                                  .Weapons = 130,
                                  .Upgrades = 61,
                                  .Techs = 44,
                                  .Flingies = 209,
                                  .Sprites = 517,
                                  .SelectableSprites = 387,
                                  .Images = 999,
                                  .UnitTableSize = 19876,
                                  .UpgradeRecordSize = 21,
                                  .TechRecordSize = 19};

// The edition whose archive holds a sprite's picture. Three sprites of the expansion reuse
// pictures of the first game.
constexpr const Edition& PictureEdition(int sprite) {
  const bool reused = sprite == 488 || sprite == 508 || sprite == 510;
  return sprite < StarCraft.Sprites || reused ? StarCraft : BroodWar;
}

}  // namespace quorvane
