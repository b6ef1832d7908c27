/*
 * Tells whether two shapes, each placed and turned in the room, overlap.
 */
#pragma once

#include "runtime/geometry.h"
#include "runtime/shape.h"

namespace kandoria {

struct PlacedShape {
  // Only referred to, so the caller keeps it alive during the test.
  const Shape& shape;
  Vec2 position;
  Angle angle;
};

bool overlap(const PlacedShape& a, const PlacedShape& b);

}  // namespace kandoria
