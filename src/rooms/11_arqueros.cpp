#include <array>
#include <span>

#include "assets/11_arqueros.h"
#include "effects/solids.h"
#include "games/11_arqueros/archer.h"
#include "games/11_arqueros/cloud_sender.h"
#include "rooms/layouts.h"

namespace kandoria::arqueros {
namespace {

constexpr Vec2 kGravity{0, 0.36};
constexpr double kGround = 668;
constexpr double kTrunkWidth = 36;
constexpr double kCapTop = -14;

// Where the archers stand, for 2 to 6 players. A cap shields its archer from below, so the high
// ones stand in the crossfire, while arrows shot at random rain hardest on the low middle of the
// glade. No archer or toadstool stands within reach of another's bow, nor so low that an arrow
// shot down meets the ground as it leaves. A bow turns in steps of 4 degrees, on a different grid
// for each side, and a move of 20 units can change how many of its shots hit: sweep again, aimed
// and at random, after any change.
//
// Weak arrows fall near and strong ones far, so a glade must share out every charge alike. The
// bows of slots 1 and 3 turn on one grid, mirrored, so with three players they stand as each
// other's mirror and slot 2, whose grid is its own mirror, stands on the middle line: the three
// take about the same share of weak, middling and strong arrows, and every arrow flies more than
// three frames before it meets another archer. With four, slots 1 and 3 stand as each other's
// mirror inside, a little higher, and slots 2 and 4, whose bows turn as mirrors frame by frame,
// outside them, far enough apart for every arrow to be seen coming. With five, slots 1 and 3 stand
// inside, slots 5 and 2, whose bows turn as mirrors frame by frame, lower and outside them, and
// slot 4 above and between them. Slot 4's bow turns clockwise, so aiming left it comes to the flat
// shot before the lob, and aiming right to the lob first: in an open glade its flat shots struck
// slot 1, and those meant for slot 5 behind it, and slot 1 won less than half its share when
// people aimed. So slot 4 stands nearer slot 3 than slot 1, and a seed pod hangs on the flat line
// from slot 4 to slot 1, far enough from both bows for their arrows to be seen leaving: an archer
// who aims sees the line shut and waits for the lob, as it does towards slot 3, while shots at
// random still reach slot 1 under and over it. The pod shields slot 1 from a few of slot 4's
// arrows loosed every way, and slot 1 stands a little lower than slot 3 to make up for them, so
// that weak, middling and strong arrows alike still hit the five about as often as each other. A
// move of a few units tips the balance of the charges: measure again after any change.
//
// Six stand as three mirrored pairs: slots 1 and 6, whose bows turn on one grid, mirrored, low and
// inside; slots 5 and 2, whose bows turn as mirrors frame by frame, high and outside; and slots 4
// and 3, whose grids lie half a step apart, higher still and inside, far enough apart at one
// height for every arrow to be seen coming. Arrows let go in quick presses are weak, and would
// rain only on the low pair, while a high archer would be hit mostly by its high neighbour and be
// safe once that one was out: a leaf over each low archer stops the rain from above and leaves it
// open from the side. The low pair stands high enough that the flatter middling arrows of the
// high archers still reach it under its leaf, and each leaf hangs out of reach of the high bows;
// so weak, middling and strong arrows alike hit each of the six about as often as the others.
constexpr Seating<Vec2> kPlaces{{
    {{{250, 450}, {1030, 450}}},
    {{{220, 362}, {640, 300}, {1060, 362}}},
    {{{400, 420}, {1100, 440}, {880, 420}, {180, 440}}},
    {{{400, 296}, {1083, 367}, {874, 286}, {666, 258}, {190, 358}}},
    {{{340, 455}, {1116, 187}, {854, 162}, {426, 162}, {164, 187}, {940, 455}}},
}};

// Arrows shot at random rain hardest on the low archers, and aimed ones cross at the high ones.
// With six, a leaf hangs over each low archer, high enough to leave it open to a shot from the
// side. With five, a seed pod shuts the middle archer's flat line to its left-hand neighbour.
// Cover hangs out of reach of every bow, so that no arrow is stopped as it leaves. Each solid is
// its picture's box.
struct Cover {
  Vec2 at;
  const Sprite* picture;
};

constexpr std::array kCoverForFive{Cover{{531, 286}, &spr_vaina}};
constexpr std::array kCoverForSix{Cover{{325, 280}, &spr_hojita}, Cover{{955, 280}, &spr_hojita}};

std::span<const Cover> cover_for(int players) {
  if (players == kMaxPlayers - 1) return kCoverForFive;
  if (players == kMaxPlayers) return kCoverForSix;
  return {};
}

void place_solid(Room& room, Vec2 at, const Shape& shape, const Sprite& picture) {
  auto& wall = room.create<Wall>(at, shape);
  wall.sprite = &picture;
  wall.depth = 1;
}

void place_glade(Room& room) {
  constexpr double kThick = 100;
  place_solid(room, {}, Shape::box({0, kGround, kScreen.right, kGround + kThick}), spr_suelo);
  place_wall(room, {-kThick, -kThick, kTrunkWidth, kGround});
  place_wall(room, {kScreen.right - kTrunkWidth, -kThick, kScreen.right + kThick, kGround});
}

// Its stalk is scenery. Its cap is solid, and narrow enough to leave its archer open from below.
void place_toadstool(Room& room, Vec2 at) {
  const Shape cap =
      Shape::polygon({{-23, kCapTop}, {23, kCapTop}, {35, 0}, {32, 12}, {-32, 12}, {-35, 0}});
  place_solid(room, at, cap, spr_hongo);
  room.backgrounds.push_back({&spr_tallo, at});
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_arqueros});
  room.physics().gravity = kGravity;
  place_glade(room);
  for (const Slot slot : slots_in_play(players)) {
    const Vec2 at = kPlaces.at(slot, players);
    place_toadstool(room, at + Vec2{0, Archer::kSoles - kCapTop});
    room.create<Archer>(at, slot);
  }

  for (const Cover& piece : cover_for(players)) {
    place_solid(room, piece.at, Shape::box(*piece.picture->box), *piece.picture);
  }
  room.create<CloudSender>({});
  if (players == 2) {
    for (const Vec2 at : {Vec2{420, 120}, {760, 70}, {1040, 140}}) place_faint_cloud(room, at);
  }
}

}  // namespace kandoria::arqueros
