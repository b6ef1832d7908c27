#include "assets/26_armaduras.h"

#include "effects/prop.h"
#include "games/26_armaduras/armour.h"
#include "games/26_armaduras/ball.h"
#include "games/26_armaduras/flyer.h"
#include "rooms/layouts.h"

namespace kandoria::armaduras {
namespace {

constexpr Vec2 kCauldron{640, 664};
constexpr Vec2 kFirstFlyer{kCauldron.x, 1200};

constexpr double kLeftWall = 180;
constexpr double kRightWall = 1100;

// The two armours of a lane stand at one height, each at its wall, and strike balls back at each
// other across the hall. The lanes keep the order of their buttons: slots 1 and 2 lowest, 4 and 3
// highest, 5 and 6 between.
//
// With an odd number of players one armour has nobody across, so nobody strikes balls at it. It
// stands out from the wall instead, on a bracket hung from the pillar, where a ball gives it less
// warning. A flyer reaches the lanes of its side from the bottom up, and of two armours of one
// side that are as far gone the one hit first falls first; so this one stands close above the lane
// below it, near enough that its ball often comes first.
constexpr Seating<Vec2> kPlaces{{
    {{{kLeftWall, 410}, {kRightWall, 410}}},
    {{{kLeftWall, 410}, {kRightWall, 410}, {960, 315}}},
    {{{kLeftWall, 490}, {kRightWall, 490}, {kRightWall, 210}, {kLeftWall, 210}}},
    {{{kLeftWall, 520}, {kRightWall, 520}, {kRightWall, 160}, {kLeftWall, 160}, {300, 425}}},
    {{{kLeftWall, 560},
      {kRightWall, 560},
      {kRightWall, 140},
      {kLeftWall, 140},
      {kLeftWall, 350},
      {kRightWall, 350}}},
}};

// The armour across the hall in the same lane: slots 1 and 2, 4 and 3, 5 and 6.
constexpr Slot partner(Slot slot) { return Slot{slot.even() ? slot.number - 1 : slot.number + 1}; }

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_armaduras});
  for (const Slot slot : slots_in_play(players)) {
    const Vec2 at = kPlaces.at(slot, players);
    const bool alone = partner(slot).number > players;
    room.backgrounds.push_back({&slot.sprite(alone ? kBracketSprites : kGallerySprites), at});
    room.create<Armour>(at, slot);
  }
  room.create<Prop>(kCauldron, spr_caldero, layer::kEffects);
  room.create<BallSpeedController>({});
  // A second flyer would bring balls closer together than a strike recharges.
  room.create<Flyer>(kFirstFlyer);
}

}  // namespace kandoria::armaduras
