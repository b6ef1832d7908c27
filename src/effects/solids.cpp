/*
 * Turns shapes and rectangles into static, solid bodies, and can enclose a field with four of
 * them.
 */
#include "effects/solids.h"

namespace kandoria {

void Wall::created() {
  solid = true;
  add_body({.kind = BodyKind::kStatic,
            .shape = std::move(shape_),
            .friction = surface_.friction,
            .bounce = surface_.bounce});
}

void ScoringSolid::created() {
  solid = true;
  add_body({.kind = BodyKind::kStatic, .shape = std::move(shape_)});
}

Wall& place_wall(Room& room, const Rect& area, Surface surface) {
  return room.create<Wall>(area.centre(), Shape::box(area.width(), area.height()), surface);
}

std::array<Rect, 4> frame_around(const Rect& field, double thickness) {
  // For a field from 0 to 100 and a thickness of 10, the top and bottom strips run from -10 to 110
  // and the side strips only from 0 to 100, so the corners are covered without overlap.
  const Rect outer = field.grown(thickness);
  return {{{outer.left, outer.top, outer.right, field.top},
           {outer.left, field.bottom, outer.right, outer.bottom},
           {outer.left, field.top, field.left, field.bottom},
           {field.right, field.top, outer.right, field.bottom}}};
}

void place_walls_around(Room& room, const Rect& field, double thickness) {
  for (const Rect& side : frame_around(field, thickness)) place_wall(room, side);
}

}  // namespace kandoria
