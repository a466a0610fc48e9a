/*
 * Casts a line through each sample of a picture to find the nearest solid, and lights what it
 * finds with the help of a second view, taken from the light. A View first measures how much room
 * the model and its shadow need, then draws the solids into a raster of distances. Render finds
 * the point behind each sample of the eye's view and asks the sun's view whether something nearer
 * to the light hides it.
 */
#include "art/render.h"

#include <limits>

namespace quorvane {
namespace {

const Vector ToViewer = Unit({0, 0.77f, 0.64f});
const Vector ToLight = Unit({-0.5f, 0.22f, 0.84f});

// Starts inside out, so that the first point sets the four sides. Right and Bottom are one past
// the last sample: -2.3 and 4.7 give -3 to 5.
struct Bounds {
  void Add(float x, float y) {
    Left = std::min<int>(Left, std::floor(x));
    Top = std::min<int>(Top, std::floor(y));
    Right = std::max<int>(Right, std::floor(x) + 1);
    Bottom = std::max<int>(Bottom, std::floor(y) + 1);
  }

  int Left = std::numeric_limits<int>::max();
  int Top = Left;
  int Right = -Left;
  int Bottom = -Left;
};

struct Surface {
  const Solid* Owner = nullptr;
  Hit Entry{std::numeric_limits<float>::max()};
};

// The nearest surfaces of a model as seen from far away in one direction.
class View {
 public:
  // toEye must have length 1 and not be vertical, or right_ would come from a zero product. The
  // bounds must be complete before surfaces_ is sized, and that before Draw.
  View(const Model& model, Vector toEye, float scale)
      : toEye_(toEye),
        right_(Unit(Cross(toEye, {0, 0, 1}))),
        down_(Cross(toEye, right_)),
        scale_(scale) {
    for (const Solid& solid : model) Include(bounds_, solid, true);
    surfaces_ = {bounds_.Right - bounds_.Left, bounds_.Bottom - bounds_.Top};
    for (const Solid& solid : model) Draw(solid);
  }

  const Raster<Surface>& Surfaces() const { return surfaces_; }

  // The point behind a sample, at some distance from the plane through the model's origin.
  Vector Point(int x, int y, float distance) const {
    return (right_ * (bounds_.Left + x + 0.5f) + down_ * (bounds_.Top + y + 0.5f)) * (1 / scale_) -
           toEye_ * distance;
  }

  // Each unit of distance lowers the point by toEye_.Z, so this distance brings it to z = 0.
  Vector GroundPoint(int x, int y) const { return Point(x, y, Point(x, y, 0).Z / toEye_.Z); }

  bool Hides(Vector point) const {
    const int x = std::floor(Dot(point, right_) * scale_) - bounds_.Left;
    const int y = std::floor(Dot(point, down_) * scale_) - bounds_.Top;
    return surfaces_.Contains(x, y) && surfaces_.At(x, y).Entry.Distance < -Dot(point, toEye_);
  }

 private:
  void Include(Bounds& bounds, const Solid& solid, bool withShadow) const {
    const auto add = [&](Vector v) { bounds.Add(Dot(v, right_) * scale_, Dot(v, down_) * scale_); };
    for (int corner = 0; corner < 8; ++corner) {
      Vector point = solid.Centre;
      for (int i = 0; i < 3; ++i) point = point + solid.Axes[i] * (corner >> i & 1 ? 1 : -1);
      add(point);
      // Where the corner's shadow falls on the ground; without it the raster could cut the shadow
      // off.
      if (withShadow) add(point - ToLight * (point.Z / ToLight.Z));
    }
  }

  void Draw(const Solid& solid) {
    Bounds box;
    Include(box, solid, false);
    // bounds_ has taken in the same corners, so the box stays within the raster.
    for (int y = box.Top - bounds_.Top; y < box.Bottom - bounds_.Top; ++y) {
      for (int x = box.Left - bounds_.Left; x < box.Right - bounds_.Left; ++x) {
        const auto hit = solid.Enter(Point(x, y, 0), toEye_ * -1);
        Surface& nearest = surfaces_.At(x, y);
        if (hit && hit->Distance < nearest.Entry.Distance && Point(x, y, hit->Distance).Z >= 0) {
          nearest = {&solid, *hit};
        }
      }
    }
  }

  Vector toEye_;
  Vector right_;
  Vector down_;
  float scale_;
  Bounds bounds_;
  Raster<Surface> surfaces_;
};

Sample Lit(const Surface& surface, bool shadowed) {
  const Vector normal = surface.Entry.Normal;
  const float sun = Clamp01(Dot(normal, ToLight)) * (shadowed ? 0.3f : 1);
  const float sky = 0.36f + 0.14f * Dot(normal, ToViewer);
  // The glint sets in at a cosine of 0.93 and reaches 12 * 0.07 = 0.84 at 1, which is squared to
  // about 0.71.
  const float glint = Clamp01(12 * (Dot(normal, Unit(ToLight + ToViewer)) - 0.93f));
  return {surface.Owner, sky + 0.68f * sun, shadowed ? 0 : glint * glint, shadowed};
}

}  // namespace

// The samples point to solids of the model, which must therefore outlive them.
Raster<Sample> Render(const Model& model, float scale) {
  const View eye(model, ToViewer, scale);
  const float sunScale = scale / 2;
  const View sun(model, ToLight, sunScale);
  Raster<Sample> samples(eye.Surfaces().Width, eye.Surfaces().Height);
  for (int y = 0; y < samples.Height; ++y) {
    for (int x = 0; x < samples.Width; ++x) {
      const Surface& surface = eye.Surfaces().At(x, y);
      if (!surface.Owner) {
        samples.At(x, y).Shadowed = sun.Hides(eye.GroundPoint(x, y));
        continue;
      }
      // Stepping off the surface keeps it from shadowing itself.
      const Vector point = eye.Point(x, y, surface.Entry.Distance);
      // At scale 4 the sun's view has 2 samples per unit, so the step is 0.6 units.
      samples.At(x, y) = Lit(surface, sun.Hides(point + surface.Entry.Normal * (1.2f / sunScale)));
    }
  }
  return samples;
}

}  // namespace quorvane
