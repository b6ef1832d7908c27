#include "games/kit/pickup_spawner.h"

#include "match_frame/player_button.h"

namespace kandoria {

// The body touches nothing: it is the shape that is tried at each point.
void PickupSpawner::created() {
  add_body({.kind = BodyKind::kStatic, .shape = Shape::circle(clearance_)});
}

bool PickupSpawner::free_at(Vec2 at) const {
  const auto* menu_button = room().oldest<InGameMenuButton>();
  if (menu_button != nullptr && overlaps(*menu_button, at - position)) return false;
  return room().place_free(*this, at);
}

}  // namespace kandoria
