#include "art/border.h"

#include <cmath>

namespace quorvane {
namespace {

// About how many pixels the middle of an outline lies from a corner.
constexpr float CornerDistance = 16;

// From 0 at the corners outside the terrain to 1 at those inside. The outline, at one half, joins
// the midpoints of the cell's edges, which makes it continuous from cell to cell.
float Cover(const std::array<bool, 2>& top, const std::array<bool, 2>& bottom, float u, float v) {
  const std::array inside{top[0], top[1], bottom[0], bottom[1]};
  const std::array distances{u + v, 1 - u + v, u + 1 - v, 2 - u - v};
  std::array nearest{1.0f, 1.0f};
  for (std::size_t i = 0; i < inside.size(); ++i) {
    nearest[inside[i]] = std::min(nearest[inside[i]], distances[i]);
  }
  return std::ranges::count(inside, true) < 2 ? 1 - nearest[true] : nearest[false];
}

class BorderPainter {
 public:
  BorderPainter(const Layer& upper, const Layer& lower, const Border& border,
                const Corners& corners, int variant)
      : upper_(upper), lower_(lower), border_(border), corners_(corners), noise_(variant) {}

  CellPicture Paint() const {
    CellPicture cell(CellWidth, CellHeight);
    for (int x = 0; x < CellWidth; ++x) {
      // Walking down from the cell above finds the edge that a face hangs from.
      int edge = -2 * CellHeight;
      for (int y = border_.Drop > 0 ? -CellHeight : 0; y < CellHeight; ++y) {
        const float inside = Inside(x, y);
        if (inside > 0) edge = y;
        if (y >= 0)
          cell.At(x, y) = border_.Drop > 0 ? Step(x, y, inside, y - edge) : Flat(x, y, inside);
      }
    }
    return cell;
  }

 private:
  bool Natural() const { return border_.Wobble > 0; }

  // The distance from the outline in pixels; positive on the upper terrain.
  float Inside(int x, int y) const {
    const int row = y < 0 ? 0 : 1;
    const float cover = Cover(corners_[row], corners_[row + 1], (x + 0.5f) / CellWidth,
                              (y + 0.5f) / CellHeight + 1 - row);
    const float straight = (2 * cover - 1) * CornerDistance;
    if (!Natural()) return straight;
    return straight + border_.Wobble *
                          (0.65f * noise_.Smooth(x, y, 4, 3) + 0.35f * noise_.Smooth(x, y, 11, 7));
  }

  Colour Flat(int x, int y, float inside) const {
    const Colour upper = upper_.Picture.At(x, y);
    const Colour lower = lower_.Picture.At(x, y);
    if (!Natural()) {
      if (inside > 0) return inside < 2.5f ? upper_.Stuff.Shade(1.1f) : upper;
      return lower * (inside > -1.5f ? 0.6f : 1);
    }
    const float frayed = inside + 2.5f * noise_.Smooth(x, y, 27, 19) + 1.5f * noise_.Grain(x, y);
    return Mix(lower * (1 - 0.14f * Clamp01(1 + frayed / 5)), upper, 0.5f + frayed / 3);
  }

  Colour Step(int x, int y, float inside, int below) const {
    if (inside > 0) {
      const float rim = border_.Sloping ? 0 : Clamp01(1.3f - inside / 3);
      return Mix(upper_.Picture.At(x, y), upper_.Stuff.Shade(1.15f), 0.7f * rim);
    }
    const float drop = border_.Drop * (Natural() ? 0.9f + 0.1f * noise_.Smooth(x, 0, 9, 1) : 1);
    if (below > drop) return Foot(x, y, std::min(-inside, below - drop));
    const float depth = below / drop;
    if (border_.Sloping) return Slope(x, y, depth);
    return (Natural() ? Rock(x, y) : Wall(x, y, below)) *
           (FaceLight(x, y - below) * (1.03f - 0.3f * depth));
  }

  // The lower terrain at some distance from the upper: in its shadow, or breaking against it.
  Colour Foot(int x, int y, float distance) const {
    const Colour lower = lower_.Picture.At(x, y);
    if (border_.Sloping) return lower;
    if (!lower_.Stuff.Pattern.Liquid) return lower * (1 - 0.5f * Clamp01(1 - distance / 5));
    if (distance < 1.2f) return upper_.Stuff.Dark * 0.5f;
    const float foam = Clamp01(1.1f - distance / 5 + 0.3f * noise_.Smooth(x, y, 11, 15));
    return Mix(lower, lower_.Stuff.Shade(1.7f), foam);
  }

  // Faces that look to the left catch the light. They hang from an edge that falls to the right.
  float FaceLight(int x, int edge) const {
    const int row = edge < 0 ? 0 : 1;
    const float v = (edge + 0.5f) / CellHeight + 1 - row;
    const auto cover = [&](int column) {
      return Cover(corners_[row], corners_[row + 1], static_cast<float>(column) / CellWidth, v);
    };
    return cover(x + 1) > cover(x) ? 0.88f : 0.68f;
  }

  Colour Rock(int x, int y) const {
    const NearestSeed crag = noise_.Seed(x + 1.5f * noise_.Smooth(x, y, 9, 9), y, 8, 2);
    const float tone = 0.3f + 0.4f * crag.Lot - 0.55f * crag.X - 0.45f * crag.Y +
                       0.3f * noise_.Smooth(x, y, 13, 16);
    const float cleft = 0.6f + 0.4f * Clamp01(crag.Margin / 0.22f);
    return upper_.Stuff.Shade(tone) * cleft;
  }

  Colour Wall(int x, int y, int below) const {
    constexpr int panelWidth = 16, cornice = 4;
    float tone = 0.5f + 0.06f * noise_.Grain(x, y);
    if (below < cornice) {
      tone = 0.85f;
    } else if (below == cornice || x % panelWidth == 0 || below == border_.Drop - cornice) {
      tone = -0.1f;
    } else if (x % panelWidth == 1) {
      tone = 0.8f;
    }
    return upper_.Stuff.Shade(tone);
  }

  Colour Slope(int x, int y, float depth) const {
    const float tread = 0.95f + 0.09f * std::sin(28 * depth);
    return Mix(upper_.Picture.At(x, y), lower_.Picture.At(x, y), depth) * tread;
  }

  const Layer& upper_;
  const Layer& lower_;
  Border border_;
  Corners corners_;
  CellNoise noise_;
};

}  // namespace

Border ReadBorder(const Row& terrain) {
  // Layouts without pieces for the foot of a face, and all sunken terrains, leave room for half a
  // cell at most.
  static const std::map<std::string, Border> borders{
      {"none", {}},
      {"kerb", {}},
      {"blend", {.Wobble = 11}},
      {"ledge", {.Wobble = 8, .Drop = 8}},
      {"hollow", {.Wobble = 8, .Drop = 8, .Sunken = true}},
      {"cliff", {.Wobble = 9, .Drop = 30}},
      {"wall", {.Drop = 26}},
      {"pit", {.Drop = 14, .Sunken = true}},
  };
  return terrain.Choice("border", borders);
}

CellPicture Join(const Layer& terrain, const Layer& ground, const Border& border, Corners corners,
                 int variant) {
  if (!border.Sunken) return BorderPainter(terrain, ground, border, corners, variant).Paint();
  for (auto& row : corners) row = {!row[0], !row[1]};
  return BorderPainter(ground, terrain, border, corners, variant).Paint();
}

}  // namespace quorvane
