/*
 * Builds models out of convex solids listed in a table, and finds where a line enters one.
 * ReadModels goes down the rows with the name and facing of the last heading; ReadSolid shapes and
 * places one solid, and AddCopies puts it into the model. Shape is kept apart from place and size,
 * so Solid::Enter tries the line in the solid's own axes and then brings the normal back.
 */
#include "art/model.h"

#include <limits>

#include "table.h"

namespace quorvane {
namespace {

struct Form {
  int Sides = 0;       // 0 for a ball.
  float Top = 1;       // The width at the top, that at the bottom being 1.
  bool Spans = false;  // Given by its two ends, not by its place and size.
  bool Pointed = false;
};

const std::map<std::string, Form> Forms{
    {"ball", {}},
    {"box", {.Sides = 4}},
    {"hut", {.Sides = 4, .Top = 0.75f}},
    {"pyramid", {.Sides = 4, .Top = 0.25f}},
    {"wedge", {.Sides = 3, .Top = 0.6f}},
    {"nut", {.Sides = 8, .Top = 0.85f}},
    {"drum", {.Sides = 20}},
    {"cone", {.Sides = 12, .Top = 0}},
    {"limb", {.Spans = true}},
    {"rod", {.Sides = 8, .Spans = true}},
    {"horn", {.Sides = 8, .Top = 0.1f, .Spans = true}},
    {"gem", {.Sides = 5, .Spans = true, .Pointed = true}},
};

std::vector<HalfSpace> FacesOf(const Form& form) {
  if (form.Sides == 0) return {};
  // Any polygon but the square must shrink to keep its corners inside the box.
  const float reach = form.Sides == 4 ? 1 : std::cos(std::numbers::pi_v<float> / form.Sides);
  std::vector<HalfSpace> faces{{{0, 0, 1}, 1}, {{0, 0, -1}, 1}};
  for (int side = 0; side < form.Sides; ++side) {
    const Vector out = Turned({0, -1, 0}, 360.0f * side / form.Sides);
    // At the foot this plane is reach away from the middle, at the top reach * Top: a hut has
    // slope 0.125 and offset 0.875, which gives 1 at z = -1 and 0.75 at z = 1.
    faces.push_back({out + Vector{0, 0, reach * (1 - form.Top) / 2}, reach * (1 + form.Top) / 2});
    if (form.Pointed) faces.push_back({out + Vector{0, 0, 1.2f}, 1.2f});
  }
  return faces;
}

// The change must be a turn or a mirroring about the origin: the axes are directions, and a shift
// would spoil them.
template <typename Change>
Solid Moved(Solid solid, Change change) {
  solid.Centre = change(solid.Centre);
  for (Vector& axis : solid.Axes) axis = change(axis);
  return solid;
}

Solid Turned(const Solid& solid, float degrees) {
  return Moved(solid, [&](Vector v) { return Turned(v, degrees); });
}

// The words are: copies, form, paint, and six or seven numbers.
Solid ReadSolid(const std::vector<std::string>& words) {
  const auto number = [&](std::size_t i) { return std::stof(words.at(3 + i)); };
  const Form& form = Forms.at(words.at(1));
  const Vector a{number(0), number(1), number(2)};
  const Vector b{number(3), number(4), number(5)};
  Solid solid{.Faces = FacesOf(form), .Paint = words[2]};
  if (form.Spans) {
    const Vector half = (b - a) * 0.5f;
    // The fixed vector must not be parallel to the span, as the cross product would then be zero.
    // The seventh number is the radius.
    const Vector across = Unit(Cross(half, {0.83f, 0.51f, 0.01f})) * number(6);
    solid.Centre = a + half;
    solid.Axes = {across, Cross(across, Unit(half)), half};
    return solid;
  }
  const float turn = words.size() > 9 ? number(6) : 0;
  const bool ball = form.Sides == 0;
  // A ball is placed by its centre, another form by its base: with a.Z = 2 and b.Z = 10, a box has
  // its centre at 7 and reaches from 2 to 12.
  const Vector up{0, 0, ball ? b.Z : b.Z / 2};
  solid.Centre = ball ? a : a + up;
  solid.Axes = {Turned(Vector{b.X, 0, 0}, turn), Turned(Vector{0, b.Y, 0}, turn), up};
  return solid;
}

void AddCopies(Model& model, const Solid& solid, int copies, float facing) {
  for (int copy = 0; copy < copies; ++copy) {
    // A pair is mirrored in x, not turned by 180 degrees, and that before the facing is applied,
    // so that the mirror plane turns with the model. Three copies stand at 0, 120 and 240 degrees.
    if (copies == 2 && copy == 1) {
      model.push_back(Turned(Moved(solid,
                                   [](Vector v) {
                                     return Vector{-v.X, v.Y, v.Z};
                                   }),
                             facing));
    } else {
      model.push_back(Turned(solid, facing + 360.0f * copy / copies));
    }
  }
}

std::optional<Hit> EnterBall(Vector origin, Vector direction) {
  const float a = Dot(direction, direction);
  const float b = Dot(origin, direction);
  const float discriminant = b * b - a * (Dot(origin, origin) - 1);
  if (discriminant < 0) return std::nullopt;
  const float distance = (-b - std::sqrt(discriminant)) / a;
  return Hit{distance, origin + direction * distance};
}

// Narrows the line face by face: it is inside from the latest entry to the earliest exit, and
// misses once these cross. A line parallel to a face is judged by the side it lies on.
std::optional<Hit> EnterFaces(const std::vector<HalfSpace>& faces, Vector origin,
                              Vector direction) {
  float exit = std::numeric_limits<float>::max();
  Hit entry{-exit};
  for (const HalfSpace& face : faces) {
    const float room = face.Offset - Dot(face.Normal, origin);
    const float approach = Dot(face.Normal, direction);
    if (approach > 0) {
      exit = std::min(exit, room / approach);
    } else if (approach < 0) {
      if (room / approach > entry.Distance) entry = {room / approach, face.Normal};
    } else if (room < 0) {
      return std::nullopt;
    }
    if (entry.Distance > exit) return std::nullopt;
  }
  return entry;
}

}  // namespace

std::optional<Hit> Solid::Enter(Vector origin, Vector direction) const {
  const auto inverse = [](Vector axis) { return axis * (1 / Dot(axis, axis)); };
  const Vector x = inverse(Axes[0]), y = inverse(Axes[1]), z = inverse(Axes[2]);
  // Dividing by the squared length makes 4 units along an axis of length 4 into 1. Origin and
  // direction change alike, so the distance needs no conversion.
  const auto local = [&](Vector v) { return Vector{Dot(v, x), Dot(v, y), Dot(v, z)}; };
  auto hit = Faces.empty() ? EnterBall(local(origin - Centre), local(direction))
                           : EnterFaces(Faces, local(origin - Centre), local(direction));
  if (hit) hit->Normal = Unit(x * hit->Normal.X + y * hit->Normal.Y + z * hit->Normal.Z);
  return hit;
}

std::map<std::string, Model> ReadModels(const Path& sources) {
  const Path file = sources / "tables" / "models.txt";
  std::map<std::string, Model> models;
  std::string name;
  float facing = 0;
  for (const auto& words : ReadWords(file)) {
    try {
      if (words[0] == "model") {
        name = words.at(1);
        facing = std::stof(words.at(2));
      } else {
        AddCopies(models[name], ReadSolid(words), std::stoi(words[0]), facing);
      }
    } catch (const std::logic_error&) {
      // Missing words, unknown forms and malformed numbers end up here, as at, stof and stoi throw
      // kinds of logic_error.
      throw std::runtime_error(file.string() + ": a bad line in the model " + name);
    }
  }
  return models;
}

}  // namespace quorvane
