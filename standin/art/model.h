// The models that unit and sprite pictures are rendered from, each a heap of simple solids.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/vector.h"
#include "platform/files.h"

namespace quorvane {

// Models are drawn up to about this width.
inline constexpr float ModelWidth = 100;

struct Hit {
  float Distance;
  Vector Normal;
};

// The points whose product with the normal is at most the offset.
struct HalfSpace {
  Vector Normal;
  float Offset;
};

struct Solid {
  // Where the line through `origin` enters the solid; that may be behind the origin.
  std::optional<Hit> Enter(Vector origin, Vector direction) const;

  Vector Centre;
  // At right angles to each other, from the centre to the sides of the box around the solid.
  std::array<Vector, 3> Axes;
  // Within a box from -1 to 1 along each axis. A ball has none.
  std::vector<HalfSpace> Faces;
  std::string Paint;
};

using Model = std::vector<Solid>;

// Reads tables/models.txt.
std::map<std::string, Model> ReadModels(const Path& sources);

}  // namespace quorvane
