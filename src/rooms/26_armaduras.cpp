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

// Two armours at one height across the hall strike balls back at each other. One with nobody at
// its height is struck at by nobody, and stands nearer the flyer instead, where a ball gives less
// warning.
//
// A flyer serves the armours of one side on a single climb, from the bottom up, so armours of one
// side lose their points together, and of two that are as far gone the lower one falls first. The
// armours without a partner make up for that by standing lowest: the odd one out where a side has
// an armour more, and with four or six players the two lowest, at different heights.
constexpr Seating<Vec2> kPlaces{{
    {{{kLeftWall, 410}, {kRightWall, 410}}},
    {{{kLeftWall, 260}, {962, 520}, {kRightWall, 260}}},
    {{{280, 490}, {1000, 570}, {kRightWall, 210}, {kLeftWall, 210}}},
    {{{294, 560}, {kRightWall, 420}, {kRightWall, 140}, {kLeftWall, 140}, {kLeftWall, 420}}},
    {{{270, 490},
      {1010, 570},
      {kRightWall, 140},
      {kLeftWall, 140},
      {kLeftWall, 350},
      {kRightWall, 350}}},
}};

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_armaduras});
  for (const Slot slot : slots_in_play(players)) {
    const Vec2 at = kPlaces.at(slot, players);
    room.backgrounds.push_back({&slot.sprite(kGallerySprites), at});
    room.create<Armour>(at, slot);
  }
  room.create<Prop>(kCauldron, spr_caldero, layer::kEffects);
  room.create<BallSpeedController>({});
  // A second flyer would bring balls closer together than a strike recharges.
  room.create<Flyer>(kFirstFlyer);
}

}  // namespace kandoria::armaduras
