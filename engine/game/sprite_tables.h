// The game's tables that lead from a unit type to its sprite, and from a sprite to its picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "archive/archive.h"

namespace quorvane {

inline constexpr int NoSprite = -1;

struct SpriteInfo {
  std::string PictureName;  // Empty when the tables lead nowhere.
  int CircleWidth = 0;      // Of the selection ellipse; 0 for none.
  int CircleOffset = 0;     // How far the ellipse lies below the centre.
};

struct SpriteTables {
  std::vector<int> UnitSprites;  // By unit type; may be NoSprite or beyond Sprites.
  std::vector<SpriteInfo> Sprites;
};

// Nothing when a table is missing or damaged.
std::optional<SpriteTables> ReadSpriteTables(const Archive& archive, bool expansion);

// Whether a sprite's picture is in the expansion's archive.
bool IsExpansionSprite(int sprite);

}  // namespace quorvane
