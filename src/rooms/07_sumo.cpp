#include "assets/07_sumo.h"
#include "effects/solids.h"
#include "games/07_sumo/fruit.h"
#include "games/07_sumo/wrestler.h"
#include "rooms/layouts.h"

namespace kandoria::sumo {
namespace {

constexpr Vec2 kCentre = kScreen.centre();
constexpr double kEdgeRadius = 322;  // a wrestler is out once it stands on the straw
constexpr double kStartRadius = 190;
constexpr Vec2 kThrowerPlace{1092, 150};

// The wall is a chain of blocks, each with its inner face on the ring's edge.
void place_ring_edge(Room& room) {
  constexpr int kBlocks = 48;
  constexpr Vec2 kBlockSize{40, 48};
  for (int i = 0; i < kBlocks; ++i) {
    const Angle around = 360_deg * i / kBlocks;
    const Vec2 at = kCentre + polar(kEdgeRadius + kBlockSize.x / 2, around);
    room.create<Wall>(at, Shape::box(kBlockSize.x, kBlockSize.y)).angle = around;
  }
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_sumo});
  place_ring_edge(room);
  for (const Slot slot : slots_in_play(players)) {
    const Angle seat = seat_around_circle(slot, players);
    room.create<Wrestler>(kCentre + polar(kStartRadius, seat), slot, seat + 180_deg);
  }
  room.create<FruitThrower>(kThrowerPlace);
}

}  // namespace kandoria::sumo
