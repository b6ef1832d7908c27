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

// The spiders keep near the middle, so that the outer ones too see a lance for a second.
constexpr double kRowWidth = 720;
// The middle spider of an odd row would climb behind the menu button.
constexpr double kOddRowShift = 64;

// Between them these cover every height, thinly enough to leave gaps to dodge into. The ceiling and
// the floor are covered twice, or a spider could sit the match out there with no skill. What flies
// above the one or below the other passes unseen.
constexpr std::array kLauncherHeights{-30.0, 120.0, 275.0, 425.0, 580.0, 730.0};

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
  const double middle = kScreen.centre().x + (players % 2) * kOddRowShift;
  for (const Slot slot : slots_in_play(players)) {
    room.create<Spider>({middle + offset_in_row(slot, players, kRowWidth), kStartY}, slot);
  }
}

}  // namespace kandoria::arana
