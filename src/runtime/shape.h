#pragma once

#include <span>
#include <vector>

#include "runtime/geometry.h"

namespace kandoria {

// The outline of a body, in units from its position and at angle 0: any number of convex pieces.
class Shape {
 public:
  // A circle around its one point, or a convex polygon of three to eight points.
  struct Piece {
    std::vector<Vec2> points;
    double radius = 0;
  };

  Shape() = default;

  static Shape circle(double radius, Vec2 centre = {});
  static Shape box(const Rect& rect);
  static Shape box(double width, double height) { return box(Rect::around({}, {width, height})); }
  static Shape polygon(std::vector<Vec2> points);
  // A thick line through the points, with round ends and bends.
  static Shape line(const std::vector<Vec2>& points, double thickness);

  friend Shape operator+(Shape a, const Shape& b);

  [[nodiscard]] bool empty() const { return pieces_.empty(); }
  [[nodiscard]] std::span<const Piece> pieces() const { return pieces_; }

  // The box around the shape where it stands. The boxes of two shapes in contact always touch.
  [[nodiscard]] Rect bounds(Vec2 position = {}, Angle angle = {}) const;

 private:
  std::vector<Piece> pieces_;
};

}  // namespace kandoria
