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

}  // namespace kandoria
