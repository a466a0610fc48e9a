// Repeatable randomness for terrain. A cell is two tiles wide, and whatever its variant, the noise
// along its edges is the same, so that any two cells join without a seam.
#pragma once

#include <cstdint>

namespace quorvane {

inline constexpr int TileSize = 32;
inline constexpr int CellWidth = 2 * TileSize;
inline constexpr int CellHeight = TileSize;

// From 0 to 1.
float Random(int a, int b, int c);

// The nearest of some scattered points, with distances in units of their spacing.
struct NearestSeed {
  float X;  // Of the place asked about, from the seed.
  float Y;
  float Distance;
  float Margin;  // How much farther the next nearest is: 0 on the line between two seeds.
  float Lot;     // A random number of the seed's own.
};

// `across` and `down` count the bumps or seeds in a cell.
class CellNoise {
 public:
  explicit CellNoise(int variant) : variant_(variant) {}

  // From 0 to 1, for the node in that column and row.
  float Node(int column, int row, int across, int down, int salt = 0) const;
  // From -1 to 1.
  float Grain(int x, int y) const;
  float Smooth(float x, float y, int across, int down) const;
  // Bumps of several sizes at once.
  float Rough(float x, float y) const;
  NearestSeed Seed(float x, float y, int across, int down) const;

 private:
  int variant_;
};

}  // namespace quorvane
