#include "assets/26_armaduras.h"

#include <array>

#include "effects/prop.h"
#include "games/26_armaduras/armour.h"
#include "games/26_armaduras/ball.h"
#include "games/26_armaduras/flyer.h"
#include "rooms/layouts.h"

namespace kandoria::armaduras {
namespace {

constexpr double kFromMiddle = 460;
// With nobody opposite, an armour gets no balls struck at it. It stands nearer the flyers instead.
constexpr double kAloneFromMiddle = 330;
constexpr Vec2 kCauldron{640, 664};
constexpr Vec2 kFirstFlyer{kCauldron.x, 1200};

// Each lane lies near its two buttons; with fewer lanes they close up on the middle.
constexpr std::array<PerSlot<double>, 3> kHeightsByLanes{{
    {{410, 410}},
    {{490, 490, 210, 210}},
    {{560, 560, 140, 140, 350, 350}},
}};

void place_armour(Room& room, Slot slot, int players) {
  const bool alone = players % 2 == 1 && slot.number == players;
  const Vec2 at{kScreen.centre().x - slot.inward() * (alone ? kAloneFromMiddle : kFromMiddle),
                kHeightsByLanes.at((players - 1) / 2)[slot]};
  room.backgrounds.push_back({&slot.sprite(kGallerySprites), at});
  room.create<Armour>(at, slot);
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_armaduras});
  for (const Slot slot : slots_in_play(players)) place_armour(room, slot, players);
  room.create<Prop>(kCauldron, spr_caldero, layer::kEffects);
  room.create<BallSpeedController>({});
  // A second flyer would bring balls closer together than a strike recharges.
  room.create<Flyer>(kFirstFlyer);
}

}  // namespace kandoria::armaduras
