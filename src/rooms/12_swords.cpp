#include "assets/12_swords.h"
#include "effects/solids.h"
#include "games/12_swords/fighter.h"
#include "games/12_swords/limit.h"
#include "rooms/layouts.h"

namespace kandoria::swords {
namespace {

constexpr Vec2 kGravity{0, 0.1};
constexpr double kMastFromMiddle = 280;
constexpr Vec2 kYardSize{460, 16};

// The heights at which one can walk.
constexpr double kDeck = 636;
constexpr double kLowYard = 430;
constexpr double kHighYard = 224;

// Where a fighter walks on its own side, by distance from the middle of the screen.
struct Stretch {
  double floor;
  double inner;
  double outer;
};

// The further apart they walk, the longer a match lasts.
constexpr Stretch kDuel{kDeck, 220, 480};
constexpr Stretch kBelow{kDeck, 160, 480};
constexpr Stretch kAbove{kHighYard, 160, 480};

// The middle tier stands in everyone's line of fire, so it keeps out and its neighbours move in.
constexpr Stretch kBetween{kLowYard, 270, 496};
constexpr Stretch kBelowInward{kDeck, 64, 320};
constexpr Stretch kAboveInward{kHighYard, 64, 320};

// For 2 to 6 players.
constexpr Seating<Stretch> kStretches{{
    {{kDuel, kDuel}},
    {{kBelow, kBelow, kAbove}},
    {{kBelow, kBelow, kAbove, kAbove}},
    {{kBelowInward, kBelow, kAboveInward, kAboveInward, kBetween}},
    {{kBelowInward, kBelowInward, kAboveInward, kAboveInward, kBetween, kBetween}},
}};

void place_yard(Room& room, Vec2 top) {
  Wall& yard = place_wall(room, Rect::around(top + Vec2{0, kYardSize.y / 2}, kYardSize));
  yard.sprite = &spr_verga;
  yard.depth = 1;
}

void place_fighter(Room& room, Slot slot, const Stretch& stretch) {
  const auto spot = [&](double from_middle) {
    return Vec2{kScreen.centre().x - slot.inward() * from_middle, stretch.floor};
  };
  if (stretch.floor != kDeck) place_yard(room, spot(kMastFromMiddle));
  room.create<Limit>(spot(slot.on_left() ? stretch.outer : stretch.inner), Limit::End::kLeft);
  room.create<Limit>(spot(slot.on_left() ? stretch.inner : stretch.outer), Limit::End::kRight);
  room.create<Fighter>(spot((stretch.inner + stretch.outer) / 2) - Vec2{0, Fighter::kSoles}, slot);
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_swords});
  room.physics().gravity = kGravity;
  place_wall(room, {kScreen.left, kDeck, kScreen.right, kScreen.bottom});
  for (const Slot slot : slots_in_play(players)) {
    place_fighter(room, slot, kStretches.at(slot, players));
  }
}

}  // namespace kandoria::swords
