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

void place_walls_around(Room& room, const Rect& field) {
  const Rect outer = field.grown(200);
  place_wall(room, {outer.left, outer.top, outer.right, field.top});
  place_wall(room, {outer.left, field.bottom, outer.right, outer.bottom});
  place_wall(room, {outer.left, field.top, field.left, field.bottom});
  place_wall(room, {field.right, field.top, outer.right, field.bottom});
}

}  // namespace kandoria
