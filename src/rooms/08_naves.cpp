/*
 * Spreads the ships round an oval about the screen's centre, each turned towards it.
 */
#include "assets/08_naves.h"
#include "games/08_naves/pickups.h"
#include "games/08_naves/ship.h"
#include "rooms/layouts.h"

namespace kandoria::naves {
namespace {

constexpr Vec2 kStartOval{450, 230};  // its half axes

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_naves});
  for (const Slot slot : slots_in_play(players)) {
    const Vec2 place =
        kScreen.centre() + scaled(polar(1, seat_around_circle(slot, players)), kStartOval);
    // Stretching the circle into an oval shifts the bearings, so the facing comes from the place,
    // not the seat angle.
    room.create<Ship>(place, slot, direction(place, kScreen.centre()));
  }
  room.create<Controller>({});
}

}  // namespace kandoria::naves
