/*
 * Looks a changing value up by finding the two points around a progress and blending them, in a
 * straight line or by equal ratios.
 */
#include "bake/sound/curve.h"

#include <algorithm>
#include <cmath>

namespace kandoria::bake::sound {
namespace {

struct Between {
  double from;
  double to;
  double part;
};

// Needs the points sorted by progress. The search wants a strictly later point, so the divisor
// below is above zero, and of two points at one progress the second wins.
Between locate(const std::vector<Curve::Point>& points, double progress) {
  const auto next = std::ranges::upper_bound(points, progress, {}, &Curve::Point::progress);
  if (next == points.begin()) return {next->value, next->value, 0};
  const Curve::Point& last = next[-1];
  if (next == points.end()) return {last.value, last.value, 0};
  return {last.value, next->value, (progress - last.progress) / (next->progress - last.progress)};
}

}  // namespace

double Curve::at(double progress) const {
  if (empty()) return 0;
  const auto [from, to, part] = locate(points, progress);
  return std::lerp(from, to, part);
}

double Curve::frequency_at(double progress) const {
  if (empty()) return 0;
  const auto [from, to, part] = locate(points, progress);
  // Halfway from 200 to 800 gives 400, not 500.
  return from == to ? from : from * std::pow(to / from, part);
}

}  // namespace kandoria::bake::sound
