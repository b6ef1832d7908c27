/*
 * Builds outlines from circles and convex polygons, and measures the box around them. Shapes are
 * joined by listing the pieces of both, so overlapping pieces stay separate. A piece's radius is
 * extra reach around each of its points, which lets bounds() treat circles and polygons alike.
 */
#include "runtime/shape.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace kandoria {
namespace {

// The solver keeps this much air around a polygon.
constexpr double kPolygonSkin = 0.5;

}  // namespace

Shape Shape::circle(double radius, Vec2 centre) {
  Shape shape;
  shape.pieces_.push_back({{centre}, radius});
  return shape;
}

Shape Shape::box(const Rect& rect) {
  return polygon({{rect.left, rect.top},
                  {rect.right, rect.top},
                  {rect.right, rect.bottom},
                  {rect.left, rect.bottom}});
}

Shape Shape::polygon(std::vector<Vec2> points) {
  if (points.size() < 3 || points.size() > 8) throw std::logic_error("a polygon has 3 to 8 points");
  Shape shape;
  shape.pieces_.push_back({std::move(points), kPolygonSkin});
  return shape;
}

Shape Shape::line(const std::vector<Vec2>& points, double thickness) {
  Shape shape = circle(thickness / 2, points.front());
  // Each stretch adds a rectangle and a circle at its far end, so three points make five pieces,
  // and a single point leaves just the first circle.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1];
    const Vec2 to = points[i];
    const Vec2 side = polar(thickness / 2, direction(from, to) + 90_deg);
    shape = std::move(shape) + polygon({from + side, to + side, to - side, from - side}) +
            circle(thickness / 2, to);
  }
  return shape;
}

Shape operator+(Shape a, const Shape& b) {
  a.pieces_.insert(a.pieces_.end(), b.pieces_.begin(), b.pieces_.end());
  return a;
}

Rect Shape::bounds(Vec2 position, Angle angle) const {
  // With no points to visit, the loops below would leave the box infinite and inside out.
  if (empty()) return Rect::at(position, {});

  constexpr double kFar = std::numeric_limits<double>::infinity();
  const Vec2 across = angle == 0_deg ? Vec2{1, 0} : polar(1, angle);
  // A quarter turn from across: if across is {0, 1}, down is {-1, 0}, and the point {2, 1} lands
  // at {-1, 2} from the position.
  const Vec2 down{-across.y, across.x};
  Rect box{kFar, kFar, -kFar, -kFar};
  for (const auto& [points, radius] : pieces_) {
    for (const Vec2 point : points) {
      const Vec2 at = position + across * point.x + down * point.y;
      box = {std::min(box.left, at.x - radius), std::min(box.top, at.y - radius),
             std::max(box.right, at.x + radius), std::max(box.bottom, at.y + radius)};
    }
  }
  return box;
}

}  // namespace kandoria
