// Everything that a scenario file holds, as plain data in the layouts of its sections.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/files.h"
#include "quorvane/records.h"
#include "scenario/grid.h"
#include "scenario/object_list.h"
#include "scenario/string_table.h"

namespace quorvane {

inline constexpr std::uint8_t FullyFogged = 255;

constexpr bool IsValidMapSize(int width, int height) {
  return width >= 1 && width <= MaxMapSide && height >= 1 && height <= MaxMapSide;
}

// The size of ISOM, which is kept but never interpreted.
constexpr std::size_t IsoGridBytes(int width, int height) {
  return static_cast<std::size_t>(width / 2 + 1) * (height + 1) * 8;
}

struct Scenario {
  int Width() const { return Tiles.Width(); }
  int Height() const { return Tiles.Height(); }

  std::uint16_t Tileset = 0;   // ERA
  TileGrid Tiles;              // MTXM, and DIM by its size
  Grid<std::uint8_t> FogMask;  // MASK
  Bytes IsoGrid;               // ISOM

  ObjectList<UnitRecord> Units;          // UNIT
  ObjectList<SpriteRecord> Sprites;      // THG2
  ObjectList<LocationRecord> Locations;  // MRGN
  ObjectList<TriggerRecord> Triggers;    // TRIG
  ObjectList<TriggerRecord> Briefings;   // MBRF
  StringTable Strings;                   // STR

  std::array<std::uint8_t, PlayableCount> Colors{};  // COLR
};

}  // namespace quorvane
