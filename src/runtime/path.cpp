/*
 * Turns a list of points into a rounded line of samples, each with its distance from the start. A
 * change of the points traces the whole curve anew, so at() only has to search and interpolate.
 */
#include "runtime/path.h"

#include <algorithm>

namespace kandoria {

void SmoothPath::insert_first(Vec2 point) {
  points_.insert(points_.begin(), point);
  trace();
}

void SmoothPath::erase(std::size_t index) {
  if (index >= points_.size()) return;
  points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(index));
  trace();
}

Vec2 SmoothPath::at(double fraction) const {
  const double wanted = fraction * length();
  const auto after = std::ranges::upper_bound(curve_, wanted, {}, &Sample::distance);
  if (after == curve_.begin()) return curve_.front().position;
  if (after == curve_.end()) return curve_.back().position;
  // The sample found lies strictly beyond the wanted distance and the one before it does not, so
  // the divisor is above zero even where samples coincide.
  const Sample& before = *(after - 1);
  return lerp(before.position, after->position,
              (wanted - before.distance) / (after->distance - before.distance));
}

// Each inner point bends a parabola that runs between the middles of its two segments.
void SmoothPath::trace() {
  constexpr int kStepsPerBend = 4;
  curve_.clear();
  if (points_.empty()) return;

  curve_.push_back({points_.front(), 0});
  for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
    const Vec2 bend = points_[i];
    const Vec2 from = lerp(points_[i - 1], bend, 0.5);
    const Vec2 to = lerp(bend, points_[i + 1], 0.5);
    for (int step = 0; step <= kStepsPerBend; ++step) {
      // For (0, 0), (10, 0), (10, 10) the bend runs from (5, 0) to (10, 5), passing (8.75, 1.25)
      // at t = 0.5.
      const double t = static_cast<double>(step) / kStepsPerBend;
      extend_to(lerp(lerp(from, bend, t), lerp(bend, to, t), t));
    }
  }
  extend_to(points_.back());
}

void SmoothPath::extend_to(Vec2 position) {
  curve_.push_back({position, length() + distance(curve_.back().position, position)});
}

}  // namespace kandoria
