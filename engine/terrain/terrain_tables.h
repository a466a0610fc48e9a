// Where each terrain keeps its tiles within each tileset.
#pragma once

#include <algorithm>
#include <array>

#include "quorvane/records.h"
#include "terrain/isom_pieces.h"

namespace quorvane {

inline constexpr int IsomTerrainCount = 16;

constexpr int IsomTerrainOf(TerrainCode terrain) { return terrain / 2 + 1; }
constexpr TerrainCode SolidGroupOf(int isomTerrain) { return 2 * isomTerrain - 2; }

// By tileset and isometric terrain number.
template <typename Entry>
using PerTerrain = std::array<std::array<Entry, IsomTerrainCount>, TilesetCount>;

// A solid group starts with its plain tiles. Its variants follow after a gap of one.
struct BlockCounts {
  int Plain;
  int Variants;
};

// A piece's tile group is the base group plus its entry in IsomEdgeTable.
struct BrushEdges {
  int BrushBaseGroup;
  int BrushEdgeType;
};

inline constexpr int EdgeTypeCount = 5;
inline constexpr int EdgeWithoutPieces = 0;
inline constexpr int LacksPiece = -1;

// clang-format off
inline constexpr PerTerrain<BlockCounts> BlockCountTable{{
    // Badlands
    {{{ 1, 0}, {13, 0}, { 9, 5}, { 9, 5}, { 6, 0}, { 7, 3}, { 7, 3}, {12, 0},
      { 1, 0}, { 6, 6}, { 6, 6}, { 9, 5}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}}},
    // Space Platform
    {{{ 1, 0}, {13, 0}, { 1, 0}, { 6, 8}, { 6, 8}, { 6, 8}, { 6, 8}, { 1, 0},
      { 6, 8}, { 6, 8}, {10, 0}, { 4, 2}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}}},
    // Installation
    {{{ 1, 0}, { 1, 0}, { 1, 0}, { 6, 0}, { 1, 0}, { 1, 0}, { 6, 0}, { 1, 0},
      { 4, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}}},
    // Ash World
    {{{ 1, 0}, {13, 0}, { 8, 6}, {10, 0}, { 8, 6}, {10, 0}, { 8, 2}, { 8, 2},
      { 8, 6}, {13, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}}},
    // Jungle
    {{{ 1, 0}, {13, 0}, { 9, 5}, { 9, 5}, { 6, 0}, { 6, 6}, {12, 0}, { 6, 6},
      { 6, 6}, { 5, 0}, { 6, 6}, { 6, 6}, { 6, 6}, { 5, 0}, { 9, 5}, { 0, 0}}},
    // Desert
    {{{ 1, 0}, {13, 0}, { 9, 5}, { 9, 5}, { 3, 3}, { 6, 6}, {12, 0}, { 6, 6},
      { 6, 6}, { 5, 0}, { 6, 6}, { 6, 6}, { 6, 6}, { 5, 0}, { 9, 5}, { 0, 0}}},
    // Ice
    {{{ 1, 0}, {13, 0}, { 9, 5}, { 9, 5}, { 6, 6}, { 6, 6}, { 6, 6}, { 6, 0},
      { 6, 6}, { 3, 2}, { 6, 6}, { 6, 6}, { 6, 0}, { 3, 2}, { 6, 8}, { 0, 0}}},
    // Twilight
    {{{ 1, 0}, {13, 0}, { 8, 6}, { 9, 5}, { 6, 0}, { 6, 6}, {12, 0}, { 6, 6},
      { 6, 6}, { 5, 0}, { 6, 6}, { 6, 6}, { 6, 6}, { 5, 0}, { 9, 5}, { 0, 0}}},
}};

inline constexpr PerTerrain<BrushEdges> BrushEdgeTable{{
    // Badlands
    {{{  0, 0}, {  0, 0}, {116, 3}, { 44, 3}, {  0, 0}, {188, 2}, {236, 2}, {284, 1},
      {  0, 0}, {312, 2}, {360, 4}, {496, 2}, {  0, 0}, {  0, 0}, {  0, 0}, {  0, 0}}},
    // Space Platform
    {{{  0, 0}, {  0, 0}, {  0, 0}, {302, 4}, {118, 2}, {230, 4}, { 70, 2}, {166, 2},
      {390, 4}, { 22, 2}, {534, 4}, {462, 4}, {  0, 0}, {  0, 0}, {  0, 0}, {  0, 0}}},
    // Installation
    {{{  0, 0}, {  0, 0}, {336, 4}, {192, 2}, { 48, 4}, {120, 4}, {240, 2}, {  0, 0},
      {288, 2}, {  0, 0}, {  0, 0}, {  0, 0}, {  0, 0}, {  0, 0}, {  0, 0}, {  0, 0}}},
    // Ash World
    {{{  0, 0}, {  0, 0}, { 48, 4}, {192, 2}, {120, 4}, {240, 2}, {288, 1}, {328, 1},
      {  0, 0}, {384, 2}, {  0, 0}, {  0, 0}, {  0, 0}, {  0, 0}, {  0, 0}, {  0, 0}}},
    // Jungle
    {{{  0, 0}, {  0, 0}, {108, 3}, { 36, 3}, {  0, 0}, {180, 2}, {276, 1}, {360, 1},
      {304, 1}, {416, 4}, {228, 2}, {332, 1}, {388, 1}, {488, 4}, {576, 2}, {  0, 0}}},
    // Desert
    {{{  0, 0}, {  0, 0}, {108, 3}, { 36, 3}, {  0, 0}, {180, 2}, {276, 1}, {388, 1},
      {304, 1}, {416, 4}, {228, 2}, {332, 1}, {360, 1}, {488, 4}, {576, 2}, {  0, 0}}},
    // Ice
    {{{  0, 0}, {  0, 0}, {108, 3}, { 36, 3}, {  0, 0}, {180, 2}, {276, 1}, {388, 1},
      {304, 1}, {416, 4}, {228, 2}, {332, 1}, {360, 1}, {488, 4}, {576, 2}, {  0, 0}}},
    // Twilight
    {{{  0, 0}, {  0, 0}, {108, 3}, { 36, 3}, {  0, 0}, {180, 2}, {276, 1}, {388, 1},
      {304, 1}, {416, 4}, {228, 2}, {332, 1}, {360, 1}, {488, 4}, {576, 2}, {  0, 0}}},
}};

// By piece and edge type. A terrain of edge type 0, whose entry is 0/0, has no pieces at all: its
// strokes paint solid every cell under the brush's outline, and fit no outline around it.
inline constexpr std::array<std::array<int, EdgeTypeCount>, TransitionCount> IsomEdgeTable{{
    {-1,  0,  0,  2,  0},  // TL1
    {-1,  4,  4,  6,  4},  // TR1
    {-1,  2,  2,  0,  2},  // TL2
    {-1,  6,  6,  4,  6},  // TR2
    {-1, 12, 12,  8, 14},  // BL
    {-1,  8,  8, 14,  8},  // BR
    {-1, 14, 14, 10, 16},  // BL2
    {-1, 10, 10, 16, 10},  // BR2
    {-1, -1, -1, 12, 18},  // BL3
    {-1, -1, -1, 18, 12},  // BR3
    {-1, 16, 16, 20, 20},  // CL
    {-1, 20, 20, 26, 26},  // CR
    {-1, 18, 18, 22, 22},  // CL2
    {-1, 22, 22, 28, 28},  // CR2
    {-1, -1, -1, 24, 24},  // CL3
    {-1, -1, -1, 30, 30},  // CR3
    {-1, -1, 28, 32, 36},  // IL
    {-1, -1, 24, 36, 32},  // IR
    {-1, -1, 30, 34, 38},  // IL2
    {-1, -1, 26, 38, 34},  // IR2
    {-1, -1, 34, 56, 58},  // HAL
    {-1, -1, 32, 58, 56},  // HAR
    {-1, -1, 44, 68, 68},  // VAL
    {-1, -1, 46, 70, 70},  // VAR
    {-1, -1, -1, 40, 42},  // EEL
    {-1, -1, -1, 42, 40},  // EER
    {-1, -1, -1, 44, 46},  // CEL
    {-1, -1, -1, 46, 44},  // CER
    {-1, -1, -1, 48, 50},  // ECL
    {-1, -1, -1, 50, 48},  // ECR
    {-1, -1, -1, 52, 54},  // CCL
    {-1, -1, -1, 54, 52},  // CCR
}};
// clang-format on

// Whether a terrain has transition pieces; the one edge type without them lacks every one.
constexpr bool HasPieces(const BrushEdges& edges) {
  return edges.BrushEdgeType != EdgeWithoutPieces;
}
static_assert(std::ranges::all_of(IsomEdgeTable, [](const auto& offsets) {
  return offsets[EdgeWithoutPieces] == LacksPiece;
}));

// Groups 0 and 1, Null and Creep, hold no terrain's pieces: a stroke puts them on the map only as
// the solid cells of the terrain that it paints.
constexpr bool NoPieceIsNullOrCreep() {
  for (const auto& tileset : BrushEdgeTable) {
    for (const BrushEdges& edges : tileset) {
      for (const auto& offsets : IsomEdgeTable) {
        const int offset = offsets[edges.BrushEdgeType];
        if (offset != LacksPiece && edges.BrushBaseGroup + offset < 2) return false;
      }
    }
  }
  return true;
}
static_assert(NoPieceIsNullOrCreep());

}  // namespace quorvane
