
#include "assets/06_tanques.h"
#include "effects/solids.h"
#include "games/06_tanques/arena.h"
#include "games/06_tanques/tank.h"
#include "rooms/layouts.h"

namespace kandoria::tanques {
namespace {

constexpr Vec2 kCentre = kScreen.centre();
constexpr Rect kArena{36, 56, 1244, 664};

struct Start {
  Vec2 from_centre;
  Angle facing = 180_deg;
};

// For each player count. Every tank starts on the side of its button, and behind cover. Slots 2 and
// 4 always start facing left. Of three, slot 3 faces left too, the mirror of slot 2 below it:
// facing right it drove into the corner button, whose round sent its first shell straight home. Of
// four, the other two face into the arena. Slot 4 in the upper left thus faces the wall, and stands
// further from it than the others stand from theirs: a tank that drives off at once fires its first
// shell at the round of the corner button, which turns it down the wall and away, and the longer
// run leaves it as much time as the others before a shell comes back. Slot 1 below stands further
// out, where the bush between them blocks the line from one to the other. Of six, every corner tank
// faces left, so the two on the left face their wall and stand further from it, and the two in the
// middle face their own walls: a tank that drives off at once runs clear for a second, where one
// sent down or up the right side ran onto the rock between them. The right pair of six stand nearly
// as far from their corner buttons as the left pair do, so that however far round a tank has turned
// when it drives off, its nose is not yet inside the round when it fires; nearer, a tank that drove
// at the button fired from inside it. One that drives nose-on at the round still gets its shell
// straight back, as against any wall. The middle pair stand well in from their walls, between the
// bushes, with 90 units of clear ice before the nose when they fire, and face a little off the
// centre of the side button: its round turns the first shell aside, down towards the rock, where
// one fired at its centre flew straight back along the tank's own line a quarter of a second later,
// and found the tank whatever its player did. Of five, the left three stand where those of six do,
// for the same reason: from further out, each drove nose-on into its button or its wall.
constexpr Seating<Start> kStarts{{
    {{{{-455, 0}, 0_deg}, {{455, 0}}}},
    {{{{-300, 0}, 270_deg}, {{420, 250}}, {{420, -250}}}},
    {{{{-380, 240}, 0_deg}, {{350, 240}}, {{350, -240}}, {{-280, -240}}}},
    {{{{-370, 250}}, {{420, 250}}, {{420, -250}}, {{-370, -250}}, {{-320, 0}, 186_deg}}},
    {{{{-370, 250}},
      {{380, 250}},
      {{380, -250}},
      {{-370, -250}},
      {{-320, 0}, 186_deg},
      {{320, 0}, 6_deg}}},
}};

// One above the middle line, and one as far below it.
template <class T>
void place_pair(Room& room, Vec2 from_centre) {
  room.create<T>(kCentre + scaled(from_centre, {1, -1}));
  room.create<T>(kCentre + from_centre);
}

// The left half for a `side` of -1, the right for 1. Every lane is wide enough for a tank.
void place_half(Room& room, double side) {
  room.create<IceHole>(kCentre + Vec2{side * 200, 0});
  place_pair<Bush>(room, {side * 200, 74});
  place_pair<Block>(room, {side * 73, 274});
  place_pair<Rock>(room, {side * 440, 120});
  place_pair<Barrel>(room, {side * 582, 165});
}

// An odd number of tanks cannot share the halves equally, and the bushes make up for it: of three,
// the two on the right are kept apart by one in the lane between the ice-hole bushes and the end
// bushes, where they met and wore each other down while the one on the left looked on; of five they
// have less to hide behind.
void place_end_bushes(Room& room, int players) {
  place_pair<Bush>(room, {-373, 120});
  if (players != 5) place_pair<Bush>(room, {373, 120});
  if (players == 3) room.create<Bush>(kCentre + Vec2{300, 0});
}

// A barrel heeds only the newest explosion, so the three of the chain stand rim to rim, where each
// is within reach of both the others.
void place_middle(Room& room) {
  place_pair<Hut>(room, {0, 264});
  for (const double link : {-2, 0, 2})
    room.create<Barrel>(kCentre + Vec2{0, link * Barrel::kRadius});
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_tanques});
  place_walls_around(room, kArena);
  place_half(room, -1);
  place_half(room, 1);
  place_end_bushes(room, players);
  place_middle(room);
  for (const Slot slot : slots_in_play(players)) {
    const Start& start = kStarts.at(slot, players);
    room.create<Tank>(kCentre + start.from_centre, slot, start.facing);
  }
}

}  // namespace kandoria::tanques
