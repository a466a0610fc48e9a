/*
 * Makes noise by hashing node numbers, so that a place gives the same value in whatever order it
 * is asked for. Node wraps a grid around the cell; Smooth blends the four nodes around a place,
 * Rough adds up three such grids, and Seed shifts nodes to get scattered points.
 */
#include "art/noise.h"

#include <cmath>
#include <limits>

namespace quorvane {
namespace {

int Wrap(int value, int period) { return (value % period + period) % period; }

float Ease(float from, float to, float t) { return from + (to - from) * t * t * (3 - 2 * t); }

}  // namespace

// Unsigned arithmetic wraps, so negative arguments are fine. The highest result is 65535 / 65536,
// just short of 1.
float Random(int a, int b, int c) {
  std::uint32_t hash = a * 0x9E3779B1u + b * 0x85EBCA77u + c * 0xC2B2AE3Du + 1;
  hash = (hash ^ hash >> 16) * 0x7FEB352Du;
  hash = (hash ^ hash >> 15) * 0x846CA68Bu;
  return static_cast<float>(hash >> 16) / 65536;
}

float CellNoise::Node(int column, int row, int across, int down, int salt) const {
  column = Wrap(column, across);
  row = Wrap(row, down);
  // After wrapping, the far edge is 0 again: of 5 columns, 5 becomes 0 and -1 becomes 4. Nodes on
  // the edges ignore the variant, so neighbouring cells agree on them.
  const int variant = column == 0 || row == 0 ? 0 : variant_;
  return Random(column + 100 * across, row + 100 * down, 100 * variant + salt);
}

float CellNoise::Grain(int x, int y) const { return 2 * Random(x, y, variant_) - 1; }

float CellNoise::Smooth(float x, float y, int across, int down) const {
  const float u = x * across / CellWidth;
  const float v = y * down / CellHeight;
  const int column = std::floor(u);
  const int row = std::floor(v);
  // Nodes on the edges recur in every cell, and at full strength would show as stripes.
  const auto node = [&](int c, int r) {
    const bool shared = c % across == 0 || r % down == 0;
    return (2 * Node(c, r, across, down) - 1) * (shared ? 0.45f : 1);
  };
  const auto along = [&](int r) { return Ease(node(column, r), node(column + 1, r), u - column); };
  return Ease(along(row), along(row + 1), v - row);
}

float CellNoise::Rough(float x, float y) const {
  return 0.3f * Smooth(x, y, 5, 4) + 0.35f * Smooth(x, y, 11, 7) + 0.35f * Smooth(x, y, 23, 15);
}

NearestSeed CellNoise::Seed(float x, float y, int across, int down) const {
  constexpr float scatter = 0.7f;
  const float u = x * across / CellWidth;
  const float v = y * down / CellHeight;
  // A seed strays at most 0.35 from its node; the nine around the nearest node are compared.
  const int left = std::lround(u) - 1;
  const int top = std::lround(v) - 1;
  NearestSeed nearest{.Distance = std::numeric_limits<float>::max()};
  float second = nearest.Distance;
  for (int row = top; row < top + 3; ++row) {
    for (int column = left; column < left + 3; ++column) {
      const float dx = u - column - scatter * (Node(column, row, across, down, 1) - 0.5f);
      const float dy = v - row - scatter * (Node(column, row, across, down, 2) - 0.5f);
      const float distance = std::sqrt(dx * dx + dy * dy);
      // Must come before nearest changes: if that is at 0.5 and a seed at 0.3 turns up, the 0.5
      // becomes the second.
      second = std::fmin(second, std::fmax(distance, nearest.Distance));
      if (distance < nearest.Distance) {
        nearest = {dx, dy, distance, 0, Node(column, row, across, down, 3)};
      }
    }
  }
  nearest.Margin = second - nearest.Distance;
  return nearest;
}

}  // namespace quorvane
