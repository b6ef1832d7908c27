/*
 * Walls in the floor, sets out three teacups and starts the eaters in a ring round the middle one.
 */
#include "assets/09_pac.h"
#include "effects/solids.h"
#include "games/09_pac/controller.h"
#include "games/09_pac/eater.h"
#include "games/09_pac/items.h"
#include "rooms/layouts.h"

namespace kandoria::pac {
namespace {

constexpr Vec2 kCentre = kScreen.centre();
constexpr Rect kFloor = kScreen.grown(-22);  // inside the hamper's rim
constexpr double kRimThickness = 62;
constexpr std::array<Vec2, 3> kTeacups{{kCentre, {900, 170}, {380, 550}}};
constexpr Vec2 kClasp{640, 10};  // keeps the beetles out from under the menu button
constexpr double kClaspRadius = 60;
// The outer teacups' centres lie about 322 from the middle, so the ring passes between them and
// the central one.
constexpr double kStartRadius = 200;

void place_rim(Room& room) {
  place_walls_around(room, kFloor, kRimThickness);
  room.create<Wall>(kClasp, Shape::circle(kClaspRadius));
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_cesta});
  place_rim(room);
  for (const Vec2 teacup : kTeacups) room.create<Obstacle>(teacup);
  for (const Slot slot : slots_in_play(players)) {
    const Angle seat = seat_around_circle(slot, players);
    // The seat angle doubles as the facing, so each eater starts with its back to the central
    // teacup.
    room.create<Eater>(kCentre + polar(kStartRadius, seat), slot, seat);
  }
  room.create<Controller>({});
}

}  // namespace kandoria::pac
