#include "assets/24_box.h"
#include "effects/solids.h"
#include "games/24_box/boxer.h"
#include "rooms/layouts.h"

namespace kandoria::box {
namespace {

// Where a boxer's body can be. His feet are lower, so it starts above the canvas's far edge.
constexpr Rect kRing{264, 100, 1016, 626};
constexpr Vec2 kNearRopes{640, 650};
constexpr double kStartRadius = 195;

// A clinch can set a boxer down well beyond the ropes. Walls this thick still push him back in.
constexpr double kWallThickness = 300;

void place_ropes(Room& room) {
  const Rect outer = kRing.grown(kWallThickness);
  place_wall(room, {outer.left, outer.top, kRing.left, outer.bottom});
  place_wall(room, {kRing.right, outer.top, outer.right, outer.bottom});
  place_wall(room, {outer.left, outer.top, outer.right, kRing.top});

  const Rect near_side{outer.left, kRing.bottom, outer.right, outer.bottom};
  auto& ropes = room.create<Wall>(kNearRopes, Shape::box(near_side.moved(-kNearRopes)));
  ropes.sprite = &spr_cuerdas_box;
  ropes.depth = depth_at(kNearRopes);
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_box});
  place_ropes(room);
  for (const Slot slot : slots_in_play(players)) {
    const Angle seat = seat_around_circle(slot, players);
    room.create<Boxer>(kRing.centre() + polar(kStartRadius, seat), slot);
  }
}

}  // namespace kandoria::box
