// Everything that units and sprites are drawn from: tables, palettes, and pictures on demand.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/grp_class.h"
#include "game/palette.h"
#include "game/sprite_tables.h"
#include "platform/message_box.h"

namespace quorvane {

class SpriteCache {
 public:
  // Reads the tables and palettes, unless they are loaded already.
  bool SpritesLoad();
  void SpriteCacheFree() { *this = {}; }

  // May be NoSprite.
  int SpriteOfUnit(int unitType) const;
  // Null for a sprite beyond the tables.
  const SpriteInfo* Info(int sprite) const;
  // Null, too, for a picture that cannot be read. That shows no message: see EndDrawing.
  const GRPClass* Picture(int sprite);
  // Null for an unknown PaletteCode. A player's palette holds until the next call.
  const Palette* PaletteOf(int code);

  // Lets the next drawing try the unreadable pictures again, and answers a message for each one
  // that was never reported before.
  std::vector<Message> EndDrawing();

 private:
  using Shades = std::array<std::uint8_t, RampSize>;

  void LoadPalettes();
  std::optional<GRPClass> GRPLoadMPQ(const Path& archivePath, const std::string& member);

  SpriteTables tables_;
  std::vector<std::optional<GRPClass>> pictures_;  // By sprite.
  Palette unitsPalette_{};
  Palette terrainPalette_{};
  Palette playerPalette_{};
  std::vector<Shades> playerShades_;

  std::set<int> unreadable_;        // The sprites that failed in this drawing.
  std::set<std::string> reported_;  // Members.
  std::vector<Message> messages_;
};

}  // namespace quorvane
