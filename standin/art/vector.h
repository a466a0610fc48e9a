// Places and directions in a model: X runs to the right, Y towards the viewer and Z upwards.
#pragma once

#include <cmath>
#include <numbers>

namespace quorvane {

struct Vector {
  float X = 0;
  float Y = 0;
  float Z = 0;

  Vector operator+(Vector other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
  Vector operator-(Vector other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
  Vector operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
};

inline float Dot(Vector a, Vector b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

inline Vector Cross(Vector a, Vector b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

inline Vector Unit(Vector v) { return v * (1 / std::sqrt(Dot(v, v))); }

// About the upright axis, so that what faced the viewer turns to the right.
inline Vector Turned(Vector v, float degrees) {
  const float angle = degrees * std::numbers::pi_v<float> / 180;
  return {v.X * std::cos(angle) + v.Y * std::sin(angle),
          v.Y * std::cos(angle) - v.X * std::sin(angle), v.Z};
}

}  // namespace quorvane
