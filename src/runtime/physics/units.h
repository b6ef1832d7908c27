#pragma once

// Between the game's units and frames and the solver's metres and seconds. Both have y pointing
// down, so the solver's angles are clockwise.

#include <box2d/box2d.h>

#include "runtime/frame_rate.h"
#include "runtime/geometry.h"
#include "runtime/shape.h"

namespace kandoria::solver {

// The solver moves a body at most 2 metres a step, which at this scale is 100 units a frame.
inline constexpr double kUnitsPerMetre = 50;

inline float metres(double units) { return static_cast<float>(units / kUnitsPerMetre); }
inline b2Vec2 metres(Vec2 units) { return {metres(units.x), metres(units.y)}; }
inline Vec2 units(b2Vec2 metres) { return Vec2{metres.x, metres.y} * kUnitsPerMetre; }

inline float radians(double degrees) { return static_cast<float>(Angle{degrees}.radians()); }
inline double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// Calls `use` with the piece as one of the solver's shapes.
template <class Use>
auto with_shape(const Shape::Piece& piece, Use use) {
  if (piece.points.size() == 1) {
    b2CircleShape circle;
    circle.m_p = metres(piece.points.front());
    circle.m_radius = metres(piece.radius);
    return use(circle);
  }
  b2Vec2 points[b2_maxPolygonVertices];
  int count = 0;
  for (const Vec2 point : piece.points) points[count++] = metres(point);
  b2PolygonShape polygon;
  polygon.Set(points, count);
  return use(polygon);
}

}  // namespace kandoria::solver
