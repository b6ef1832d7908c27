/*
 * Tests two placed shapes for contact by trying the pairs of their pieces with Box2D until one
 * pair touches. No world or body is involved, and a shape without pieces overlaps nothing.
 */
#include "runtime/physics/overlap.h"

#include "runtime/physics/units.h"

namespace kandoria {
namespace {

b2Transform transform_of(const PlacedShape& placed) {
  // Angles here count anticlockwise and the solver's clockwise, hence the minus sign.
  return {solver::metres(placed.position), b2Rot(solver::radians(-placed.angle.degrees))};
}

}  // namespace

bool overlap(const PlacedShape& a, const PlacedShape& b) {
  const b2Transform at_a = transform_of(a);
  const b2Transform at_b = transform_of(b);
  for (const Shape::Piece& piece_a : a.shape.pieces()) {
    for (const Shape::Piece& piece_b : b.shape.pieces()) {
      const bool touching = solver::with_shape(piece_a, [&](const b2Shape& shape_a) {
        return solver::with_shape(piece_b, [&](const b2Shape& shape_b) {
          return b2TestOverlap(&shape_a, 0, &shape_b, 0, at_a, at_b);
        });
      });
      if (touching) return true;
    }
  }
  return false;
}

}  // namespace kandoria
