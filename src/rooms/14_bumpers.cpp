#include "assets/14_bumpers.h"
#include "games/14_bumpers/bumper.h"
#include "games/14_bumpers/pickups.h"
#include "rooms/layouts.h"

namespace kandoria::bumpers {
namespace {

constexpr double kStartRadius = 175;  // on the painted ring, far from every edge
constexpr Angle kAskew = 6_deg;       // two who hold on from the start glance off each other

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_bumpers});
  for (const Slot slot : slots_in_play(players)) {
    const Angle seat = seat_around_circle(slot, players);
    room.create<Bumper>(kScreen.centre() + polar(kStartRadius, seat), slot,
                        seat + 180_deg + kAskew);
  }
  room.create<Controller>({});
}

}  // namespace kandoria::bumpers
