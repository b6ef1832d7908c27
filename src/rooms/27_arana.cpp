#include <algorithm>

#include "assets/27_arana.h"
#include "effects/prop.h"
#include "effects/solids.h"
#include "games/27_arana/lance.h"
#include "games/27_arana/spider.h"
#include "rooms/layouts.h"

namespace kandoria::arana {
namespace {

constexpr Vec2 kGravity{0, 0.22};
constexpr Rect kCeiling{0, -100, 1280, 8};
constexpr Rect kFloor{0, 688, 1280, 780};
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

// Between them these cover every height, thinly enough to leave gaps to dodge into. The ceiling and
// the floor are covered twice, or a spider could sit the match out there with no skill. What flies
// above the one or below the other passes unseen.
constexpr std::array kLauncherHeights{-30.0, 120.0, 275.0, 425.0, 580.0, 730.0};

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

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_arana});
  room.physics().gravity = kGravity;
  place_wall(room, kCeiling);
  place_wall(room, kFloor);
  room.create<Prop>({}, spr_suelo_arana, kFloorDepth);
  for (const double y : kLauncherHeights) {
    room.create<Launcher>({kScreen.left, y}, kFromLeft);
    room.create<Launcher>({kScreen.right, y}, kFromRight);
  }
  for (const Slot slot : slots_in_play(players)) {
    room.create<Spider>({hanging_x(slot, players), kStartY}, slot);
  }
}

}  // namespace kandoria::arana
