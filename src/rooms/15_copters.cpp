#include "assets/15_copters.h"

#include <array>

#include "effects/solids.h"
#include "games/15_copters/controller.h"
#include "games/15_copters/copter.h"
#include "games/15_copters/landscape.h"
#include "rooms/layouts.h"

namespace kandoria::copters {
namespace {

// Both reach past the lines at which the copters cross.
constexpr Rect kGround{-400, 650, 1680, 850};
constexpr Rect kCeiling{-400, -200, 1680, 8};

constexpr std::array<Vec2, 2> kWaterfalls{{{250, 556}, {1030, 556}}};

// The decks drift out behind the side buttons, clear of the gaps that the copters fly through, and
// the copter behind can pass under the deck in front. The castaways wait left of the middle, so the
// right side starts further in.
constexpr PerSlot<Vec2> kStands{{{170, 425}, {1020, 425}, {892, 332}, {320, 332}}};
// With three to a side, the first two slots start on the ground. They stand under the castaways,
// because from further back a plain climb would lead straight to them.
constexpr PerSlot<Vec2> kCrowdedStands{
    {{480, kGround.top}, {730, kGround.top}, {885, 335}, {320, 335}, {170, 425}, {1020, 425}}};

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_copters});
  room.physics().gravity = {0, kGravity};
  room.create<Ground>(kGround.centre(), kGround.size());
  place_wall(room, kCeiling, {.friction = 0});
  room.create<Bough>({kScreen.left, 0}, 1);
  room.create<Bough>({kScreen.right, 0}, -1);
  room.create<Islet>({(xcrear.low + xcrear.high) / 2, kGround.top});
  for (const Vec2 foot : kWaterfalls) room.create<Waterfall>(foot);
  room.create<Controller>({});

  const PerSlot<Vec2>& stands = players <= 4 ? kStands : kCrowdedStands;
  for (const Slot slot : slots_in_play(players)) {
    if (stands[slot].y < kGround.top) room.create<Platform>(stands[slot]);
    room.create<Copter>(stands[slot] - Vec2{0, Copter::kSkidHeight}, slot);
  }
}

}  // namespace kandoria::copters
