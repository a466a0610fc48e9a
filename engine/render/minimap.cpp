#include "render/minimap.h"

#include <algorithm>
#include <array>
#include <vector>

#include "render/blit.h"
#include "render/objects.h"

namespace quorvane {
namespace {

// By player colour; the last serves all higher numbers.
constexpr std::array MinimapColors{
    MakePixel(244, 4, 4),     MakePixel(12, 72, 204),   MakePixel(44, 180, 148),
    MakePixel(136, 64, 156),  MakePixel(248, 140, 20),  MakePixel(112, 48, 20),
    MakePixel(204, 224, 208), MakePixel(252, 252, 56),  MakePixel(8, 128, 8),
    MakePixel(252, 252, 124), MakePixel(236, 196, 176), MakePixel(64, 104, 212),
    MakePixel(116, 164, 124), MakePixel(144, 144, 184), MakePixel(252, 252, 124),
    MakePixel(0, 228, 252),   MakePixel(0, 0, 0)};

constexpr int DotSize = 3;
// The terrain's width is rounded down to a multiple of this.
constexpr int RowAlignment = 4;

// The map pixel that each visible minimap pixel along one side shows. The map is sampled in whole
// steps for a side of `size`, the samples are spread over `filled` pixels, and of those that fall
// on one pixel the last counts.
std::vector<unsigned> Samples(int tiles, int size, int filled, int visible) {
  const Coordinate mapSize = tiles * TileSize;
  const Coordinate step = std::max<Coordinate>(mapSize / size, 1);
  std::vector<unsigned> samples(std::min(filled, visible));
  for (int pixel = 0; pixel < std::ssize(samples); ++pixel) {
    samples[pixel] = ((pixel + 1) * mapSize - 1) / filled / step * step;
  }
  return samples;
}

void DrawTerrain(const TileGrid& tiles, const TilesetClass& tileset, const Surface& surface,
                 int width, int height) {
  const auto xs = Samples(tiles.Width(), width, width / RowAlignment * RowAlignment, surface.Width);
  const auto ys = Samples(tiles.Height(), height, height, surface.Height);
  int row = 0;
  for (const unsigned y : ys) {
    Pixel* to = surface.Row(row++);
    for (const unsigned x : xs) {
      const TileImage& image = tileset.Image(tiles.At(x / TileSize, y / TileSize));
      *to++ = tileset.Colors()[image[y % TileSize * TileSize + x % TileSize]];
    }
  }
}

void DrawDot(const Surface& surface, Point at, Pixel color) {
  const Visible columns(at.X, DotSize, surface.Width);
  const Visible rows(at.Y, DotSize, surface.Height);
  for (Coordinate y = rows.First; y < rows.End; ++y) {
    for (Coordinate x = columns.First; x < columns.End; ++x) {
      surface.Row(at.Y + y)[at.X + x] = color;
    }
  }
}

}  // namespace

void DrawMinimap(const Scenario& scenario, const TilesetClass& tileset, const Surface& surface,
                 int width, int height) {
  if (width <= 0 || height <= 0) return;
  DrawTerrain(scenario.Tiles, tileset, surface, width, height);
  for (const int slot : scenario.Units.UsedSlots()) {
    const UnitRecord& unit = scenario.Units[slot];
    const Point position = PositionOf(unit);
    const std::size_t color = PlayerColor(scenario, unit.Owner);
    DrawDot(surface,
            {position.X * width / (scenario.Width() * TileSize),
             position.Y * height / (scenario.Height() * TileSize)},
            MinimapColors[std::min(color, MinimapColors.size() - 1)]);
  }
}

}  // namespace quorvane
