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
// With five and six, swords thrown from the top rain on both tiers below; a lower top tier takes
// its share.
constexpr double kMidHighYard = 260;
// With five, the lone fighter walks a spar lashed from mast to mast, over the middle of the ship.
constexpr double kSpar = 295;
constexpr Vec2 kSparSize{2 * kMastFromMiddle + 24, 16};

// Where a fighter walks on its own side, by distance from the middle of the screen, and where it
// starts. Players press at once when a match begins, while every pointer still points right: the
// left-hand swords fly inwards and the right-hand ones outwards, where a button sends them back. So
// each start is chosen for none of those first swords to find anyone. In the duel the right-hand
// fighter starts as far further in as it walks in half a pointer's turn, which makes its pointer
// and its walk the mirror image of its rival's. With five and six, every right-hand fighter starts
// so against its partner across. Sweep again, aimed and at random, after any change.
struct Stretch {
  double floor;
  double inner;
  double outer;
  double start;
  bool on_spar = false;
};

// For 2 to 6 players.
constexpr Seating<Stretch> kStretches{{
    {{{kDeck, 220, 480, 420}, {kDeck, 220, 480, 307.5}}},
    {{{kDeck, 250, 490, 351}, {kDeck, 250, 490, 309.75}, {kHighYard, 50, 330, 253.5}}},
    {{{kDeck, 160, 480, 272.25},
      {kDeck, 160, 480, 309.75},
      {kLowYard, 160, 480, 321},
      {kLowYard, 160, 480, 186}}},
    // With five, the deck and the low yards hold mirrored pairs and the lone fighter walks the top:
    // a lone low fighter has a neighbour above and below on its own side and none across, and
    // loses. On a yard of its own side the top one rains on the low fighter under it far more than
    // on the one across, so it walks the spar over the middle, a little nearer its own side, where
    // it stands in reach of both. The deck pair walks further out than with six, which evens the
    // deck's seats with the yards'.
    {{{kDeck, 100, 390, 375},
      {kDeck, 100, 390, 262.5},
      {kLowYard, 258, 470, 297.5},
      {kSpar, -100, 200, 160, true},
      {kLowYard, 258, 470, 410}}},
    // The middle tier is in everyone's line of fire: it keeps out, its neighbours move in.
    {{{kDeck, 50, 340, 305},
      {kDeck, 50, 340, 192.5},
      {kMidHighYard, 50, 340, 177.5},
      {kMidHighYard, 50, 340, 290},
      {kLowYard, 258, 470, 410},
      {kLowYard, 258, 470, 297.5}}},
}};

void place_yard(Room& room, Vec2 top) {
  Wall& yard = place_wall(room, Rect::around(top + Vec2{0, kYardSize.y / 2}, kYardSize));
  yard.sprite = &spr_verga;
  yard.depth = 1;
}

void place_spar(Room& room, double top) {
  Wall& spar =
      place_wall(room, Rect::around({kScreen.centre().x, top + kSparSize.y / 2}, kSparSize));
  spar.sprite = &spr_verga_larga;
  spar.depth = 1;
}

void place_fighter(Room& room, Slot slot, const Stretch& stretch) {
  const auto spot = [&](double from_middle) {
    return Vec2{kScreen.centre().x - slot.inward() * from_middle, stretch.floor};
  };
  if (stretch.on_spar) {
    place_spar(room, stretch.floor);
  } else if (stretch.floor != kDeck) {
    place_yard(room, spot(kMastFromMiddle));
  }
  room.create<Limit>(spot(slot.on_left() ? stretch.outer : stretch.inner), Limit::End::kLeft);
  room.create<Limit>(spot(slot.on_left() ? stretch.inner : stretch.outer), Limit::End::kRight);
  room.create<Fighter>(spot(stretch.start) - Vec2{0, Fighter::kSoles}, slot);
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
