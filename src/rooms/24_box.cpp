#include "assets/24_box.h"
#include "effects/prop.h"
#include "effects/solids.h"
#include "games/24_box/boxer.h"
#include "rooms/layouts.h"

namespace kandoria::box {
namespace {

// Where a boxer's body can be. His feet are lower, so it starts above the canvas's far edge.
constexpr Rect kRing{264, 100, 1016, 626};
constexpr Vec2 kNearRopes{640, 650};
constexpr double kStartRadius = 195;

// Of three, whoever is left out of the first clinch is a round ahead. Every aim starts at 0, so the
// seats' bearings decide who that is; turned by this much, they favour nobody.
constexpr Angle kTurnOfThree = 30_deg;

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_box});
  place_walls_around(room, kRing);
  room.create<Prop>(kNearRopes, spr_cuerdas_box, depth_at(kNearRopes));
  for (const Slot slot : slots_in_play(players)) {
    const Angle seat = seat_around_circle(slot, players) + (players == 3 ? kTurnOfThree : 0_deg);
    room.create<Boxer>(kRing.centre() + polar(kStartRadius, seat), slot);
  }
}

}  // namespace kandoria::box
