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

// With an odd count one wrestler sits out the first bouts, and mostly beats a tired winner after.
// Evenly round the ring, it is always the same one. Nearer the middle and unevenly spaced, two
// wrestlers reach their first rival about as soon, so that the players' timing decides who waits.
constexpr double kStartRadiusOdd = 150;
constexpr std::array<Angle, 3> kSeatsOfThree{{195_deg, 300_deg, 95_deg}};
constexpr std::array<Angle, 5> kSeatsOfFive{{252_deg, 318_deg, 35_deg, 112_deg, 189_deg}};

// Of six evenly round the ring, the two at the top turn to face each other first and nobody else
// turns towards them, while the two at the sides both turn towards the pair at the bottom: the top
// two wrestled alone, and a winner from there met a field thinned by the crush below. Raised
// towards the top, the side wrestlers come into the top pair's way and leave the bottom pair more
// room. The left one, who lost most often, rises further.
constexpr std::array<Angle, 6> kSeatsOfSix{{240_deg, 300_deg, 60_deg, 120_deg, 165_deg, 5_deg}};

Angle seat_of(Slot slot, int players) {
  if (players == 3) return kSeatsOfThree.at(slot.index());
  if (players == 5) return kSeatsOfFive.at(slot.index());
  if (players == 6) return kSeatsOfSix.at(slot.index());
  return seat_around_circle(slot, players);
}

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
    const Angle seat = seat_of(slot, players);
    const double radius = players % 2 == 1 ? kStartRadiusOdd : kStartRadius;
    room.create<Wrestler>(kRingCentre + polar(radius, seat), slot, seat + 180_deg);
  }
  room.create<FruitThrower>(kThrowerPlace);
}

}  // namespace kandoria::sumo
