#include "assets/07_sumo.h"

#include <array>

#include "effects/solids.h"
#include "games/07_sumo/fruit.h"
#include "games/07_sumo/ring.h"
#include "games/07_sumo/wrestler.h"
#include "rooms/layouts.h"

namespace kandoria::sumo {
namespace {

constexpr double kStartRadius = 190;
constexpr Vec2 kThrowerPlace{1092, 150};

// Three evenly round the ring leave the same one out of the first bout, and whoever is left out
// mostly beats the tired winner. Nearer the middle and unevenly spaced, the first pair varies.
constexpr double kStartRadiusOfThree = 150;
constexpr std::array<Angle, 3> kSeatsOfThree{{195_deg, 300_deg, 95_deg}};

// The wall is a chain of blocks, each with its inner face on the ring's edge.
void place_ring_edge(Room& room) {
  constexpr int kBlocks = 48;
  constexpr Vec2 kBlockSize{40, 48};
  for (int i = 0; i < kBlocks; ++i) {
    const Angle around = 360_deg * i / kBlocks;
    const Vec2 at = kRingCentre + polar(kRingEdgeRadius + kBlockSize.x / 2, around);
    room.create<Wall>(at, Shape::box(kBlockSize.x, kBlockSize.y)).angle = around;
  }
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_sumo});
  place_ring_edge(room);
  for (const Slot slot : slots_in_play(players)) {
    const Angle seat =
        players == 3 ? kSeatsOfThree.at(slot.index()) : seat_around_circle(slot, players);
    const double radius = players == 3 ? kStartRadiusOfThree : kStartRadius;
    room.create<Wrestler>(kRingCentre + polar(radius, seat), slot, seat + 180_deg);
  }
  room.create<FruitThrower>(kThrowerPlace);
}

}  // namespace kandoria::sumo
