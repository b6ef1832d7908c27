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
constexpr Rect kCeiling{-400, -200, 1680, 0};

constexpr std::array<Vec2, 2> kWaterfalls{{{250, 556}, {1030, 556}}};
constexpr Vec2 kCopterAboveStand{0, -29};

// The decks drift out behind the side buttons, clear of the gaps that the copters fly through. The
// castaways wait left of the middle, so the right side starts further in, as do the upper decks.
constexpr PerSlot<Vec2> kStands{{{170, 405}, {1030, 405}, {830, 270}, {355, 270}}};
// With three to a side, the first two slots start from the ground.
constexpr PerSlot<Vec2> kCrowdedStands{
    {{172, kGround.top}, {1075, kGround.top}, {830, 270}, {355, 270}, {205, 405}, {980, 405}}};

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_copters});
  room.physics().gravity = {0, kGravity};
  room.create<Ground>(kGround.centre(), kGround.size());
  place_wall(room, kCeiling, {.friction = 0});
  room.create<Islet>({(xcrear.low + xcrear.high) / 2, kGround.top});
  for (const Vec2 foot : kWaterfalls) room.create<Waterfall>(foot);
  room.create<Controller>({});

  const PerSlot<Vec2>& stands = players <= 4 ? kStands : kCrowdedStands;
  for (const Slot slot : slots_in_play(players)) {
    if (stands[slot].y < kGround.top) room.create<Platform>(stands[slot]);
    room.create<Copter>(stands[slot] + kCopterAboveStand, slot);
  }
}

}  // namespace kandoria::copters
