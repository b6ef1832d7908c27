#include "assets/27_arana.h"
#include "effects/solids.h"
#include "games/27_arana/lance.h"
#include "games/27_arana/spider.h"
#include "rooms/layouts.h"

namespace kandoria::arana {
namespace {

constexpr Rect kCeiling{0, -100, 1280, 8};
constexpr Rect kFloor{0, 676, 1280, 780};
constexpr double kStartY = 200;

// The spiders keep near the middle, so that the outer ones too see a lance for a second.
constexpr double kRowWidth = 720;
// The middle spider of an odd row would climb behind the menu button.
constexpr double kOddRowShift = 64;

// Between them these cover every height from the ceiling to the floor. They crowd at both ends,
// where a spider could otherwise sit the match out with no skill.
constexpr std::array kLauncherHeights{140.0, 180.0, 342.0, 504.0, 544.0};

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_arana});
  room.physics().gravity = {0, 0.22};
  place_wall(room, kCeiling);
  place_wall(room, kFloor);
  for (const double y : kLauncherHeights) {
    room.create<Launcher>({kScreen.left, y}, kFromLeft);
    room.create<Launcher>({kScreen.right, y}, kFromRight);
  }
  const double middle = kScreen.centre().x + (players % 2) * kOddRowShift;
  for (const Slot slot : slots_in_play(players)) {
    const double along = (seat_in_row(slot, players) + 0.5) / players - 0.5;
    room.create<Spider>({middle + along * kRowWidth, kStartY}, slot);
  }
}

}  // namespace kandoria::arana
