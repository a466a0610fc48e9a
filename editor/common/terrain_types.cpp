/*
 * Gives the name and the terrain code for a cell of a tileset's palette. The table of names also
 * decides which cells exist: GetTerrainCode asks GetTerrainName first, and a cell without a name
 * has no code.
 */
#include "common/terrain_types.h"

#include <array>

namespace quorvane {
namespace {

constexpr TilesetId Badlands = 0;
constexpr TilesetId Installation = 2;

// Rows follow the tileset numbers and columns the cells, and codes are computed from the column,
// so a name put in the middle shifts the codes of those after it. Rows shorter than 16 are filled
// up with null pointers, which become empty names.
constexpr std::array<std::array<const char*, TerrainCellCount>, TilesetCount> Names{{
    {"Null", "Creep", "Dirt", "High Dirt", "Water", "Grass", "High Grass", "Rocky Ground",
     "Asphalt", "Structure", "Mud"},
    {"Null", "Creep", "Space", "Platform", "Plating", "High Platform", "High Plating",
     "Solar Array", "Low Platform", "Dark Platform", "Rusty Pit", "Elevated Catwalk"},
    {"Null", "Substructure", "Substructure Plating", "Floor", "Roof", "Plating", "Bottomless Pit",
     "Substructure Panels"},
    {"Null", "Creep", "Dirt", "Lava", "High Dirt", "High Lava", "Shale", "High Shale", "Magma",
     "Broken Rock"},
    {"Null", "Creep", "Dirt", "High Dirt", "Water", "Grass", "Rocky Ground", "Raised Jungle",
     "Ruins", "Temple", "High Jungle", "High Ruins", "High Raised Jungle", "High Temple", "Mud"},
    {"Null", "Creep", "Dirt", "High Dirt", "Tar", "Sand Dunes", "Rocky Ground", "Sandy Sunken Pit",
     "Crags", "Compound", "High Sand Dunes", "High Crags", "High Sandy Sunken Pit", "High Compound",
     "Dried Mud"},
    {"Null", "Creep", "Snow", "High Snow", "Ice", "Dirt", "Rocky Snow", "Water", "Grass", "Outpost",
     "High Dirt", "High Grass", "High Water", "High Outpost", "Moguls"},
    {"Null", "Creep", "Dirt", "High Dirt", "Water", "Crushed Rock", "Crevices", "Sunken Ground",
     "Flagstones", "Basilica", "High Crushed Rock", "High Flagstones", "High Sunken Ground",
     "High Basilica", "Mud"},
}};

}  // namespace

TerrainCode GetTerrainCode(TilesetId tileset, int cell) {
  // This also turns away a tileset or cell that is out of range.
  if (GetTerrainName(tileset, cell).isEmpty()) return NoTerrain;
  // Terrain types are pairs of tile groups, after the two single groups Null and Creep. The
  // installation has no creep, and the badlands have an unused pair before their eighth cell.
  if (tileset == Installation || (tileset == Badlands && cell >= 8)) return cell * 2;
  // Cells 0, 1, 2 and 3 give 0, 1, 2 and 4. In the badlands, cell 7 gives 12 and cell 8 gives 16,
  // which skips 14; in the installation, cell 1 gives 2.
  return cell < 2 ? cell : (cell - 1) * 2;
}

QString GetTerrainName(TilesetId tileset, int cell) {
  if (tileset < 0 || tileset >= TilesetCount || cell < 0 || cell >= TerrainCellCount) return {};
  return Names[tileset][cell];
}

}  // namespace quorvane
