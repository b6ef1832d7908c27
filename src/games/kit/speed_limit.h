#pragma once

#include <algorithm>

#include "runtime/geometry.h"

namespace kandoria {

// Limits each axis on its own, so a diagonal is faster than a straight line.
constexpr Vec2 limited_per_axis(Vec2 velocity, double limit) {
  return {std::clamp(velocity.x, -limit, limit), std::clamp(velocity.y, -limit, limit)};
}

}  // namespace kandoria
