#include <algorithm>
#include <array>
#include <cstdlib>

#include "assets/27_arana.h"
#include "effects/prop.h"
#include "effects/solids.h"
#include "games/27_arana/lance.h"
#include "games/27_arana/spider.h"
#include "rooms/layouts.h"
#include "state/layer.h"

namespace kandoria::arana {
namespace {

constexpr Vec2 kGravity{0, 0.22};
constexpr double kGround = 688;
constexpr Rect kCeiling{0, -100, 1280, 8};
constexpr Rect kFloor{0, kGround, 1280, 780};
constexpr int kFloorDepth = -1;  // in front of the lances
constexpr double kStartY = 200;

constexpr double kRowWidth = 720;
// The spiders keep near the middle, so that the outer ones too see a lance for a second: a lance
// shows its tip 18 units into the room as it is thrown, and flies 5 a frame, and a spider's body
// is 29 across from its thread. Both ends of the row lie as far in, whichever side has more.
constexpr double kFarthestOut = 290;  // from the middle: 61 frames
// Across the menu button, its rim and a spider's legs on either side: a spider held at the top
// would climb behind the button if it hung any nearer.
constexpr double kMenuGap = 180;

// Every height from the ceiling to the floor lies in the reach of exactly two launchers a side, so
// no spider's place, at rest or at the top, draws more lances than another's. What flies above the
// ceiling or below the floor passes unseen.
constexpr double kLauncherSpacing = Launcher::kSpread;
constexpr double kHighestLauncher = -30;
constexpr int kLaunchersASide = 7;
// Of six, a spider that hops off its pillar passes the resting places of those above it and shares
// their lances, but the one on the highest pillar hops where no other spider rests and meets every
// lance there alone. So the band above the highest resting spider's reach is in the reach of only
// one launcher a side, from there up to 250 units higher (the row that would reach it twice is left
// out); every resting place is still in the reach of two, and the top of the room too.
constexpr std::array<double, 7> kLauncherRowsOfSix{-101, 24, 149, 399, 524, 649, 774};

// Each spider rests on a pillar of its own, a step higher or lower than any other, so that spiders
// that let go sit each at a height of its own: a lance flying at one of them passes the others, and
// none is shielded by the spiders between it and the walls. The steps are no taller, as a spider on
// a high pillar has the less room to dodge in; for that, too, the staircase of six rises no higher
// than that of five, in shorter steps.
constexpr double kPillarStep = 56;
constexpr double kHighestPillar = 4 * kPillarStep;  // above the floor
constexpr double kPillarHalfWidth = 30;
// Of six, the spider on the floor shares its lances with the one spider resting just above it, but
// no spider ever comes down to its own lowest heights: its first step is as short as keeps the two
// apart (a spider's reach, 29 and half a lance's shaft, and a unit more), so that it shares the
// more.
constexpr double kFirstStepOfSix = 37;

// The spiders hang in a row, each on its button's side of the menu button, with a gap under it. The
// side with more of them sets the spacing, as each side has half the row, and how far out the row
// reaches on both sides; the other side spreads its own evenly over as much.
double hanging_x(Slot slot, int players) {
  const int on_left = seats_on_left(players);
  const int most_on_a_side = std::max(on_left, players - on_left);
  const double even_spacing = std::min(kRowWidth / players, kRowWidth / 2 / most_on_a_side);
  const double half_gap = std::max(even_spacing, kMenuGap) / 2;
  const double reach = std::min(half_gap + (most_on_a_side - 1) * even_spacing, kFarthestOut);

  const int seat = seat_in_row(slot, players);
  const bool left = seat < on_left;
  const int on_this_side = left ? on_left : players - on_left;
  const int from_gap = left ? on_left - 1 - seat : seat - on_left;
  const double out =
      on_this_side == 1 ? reach : half_gap + from_gap * (reach - half_gap) / (on_this_side - 1);
  return kScreen.centre().x + (left ? -out : out);
}

// The middle of the row rests on the floor, and the pillars rise towards both ends, a step at a
// time, to the right and the left by turns.
double pillar_top(Slot slot, int players) {
  // How far the seat lies from the middle of the row; of two as far, the right one is the nearer.
  const auto from_middle = [players](int seat) {
    const int twice = 2 * seat - (players - 1);
    return 2 * std::abs(twice) - (twice > 0 ? 1 : 0);
  };
  const int seat = seat_in_row(slot, players);
  int nearer = 0;
  for (int other = 0; other < players; ++other) {
    if (from_middle(other) < from_middle(seat)) ++nearer;
  }
  if (players == kMaxPlayers && nearer > 0) {
    const double step = (kHighestPillar - kFirstStepOfSix) / (players - 2);
    return kGround - kFirstStepOfSix - (nearer - 1) * step;
  }
  const double step = std::min(kPillarStep, kHighestPillar / (players - 1));
  return kGround - nearer * step;
}

void place_launchers(Room& room, int players) {
  const auto place_row = [&room](double y) {
    room.create<Launcher>({kScreen.left, y}, kFromLeft);
    room.create<Launcher>({kScreen.right, y}, kFromRight);
  };
  if (players == kMaxPlayers) {
    for (const double y : kLauncherRowsOfSix) place_row(y);
    return;
  }
  for (int row = 0; row < kLaunchersASide; ++row)
    place_row(kHighestLauncher + row * kLauncherSpacing);
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_arana});
  room.physics().gravity = kGravity;
  place_wall(room, kCeiling);
  place_wall(room, kFloor);
  room.create<Prop>({}, spr_suelo_arana, kFloorDepth);
  place_launchers(room, players);
  for (const Slot slot : slots_in_play(players)) {
    const double x = hanging_x(slot, players);
    const double top = pillar_top(slot, players);
    if (top < kGround) {
      place_wall(room, {x - kPillarHalfWidth, top, x + kPillarHalfWidth, kGround});
      room.create<Prop>({x, top}, spr_pilar_arana, layer::kDecals);
    }
    room.create<Spider>({x, kStartY}, slot);
  }
}

}  // namespace kandoria::arana
