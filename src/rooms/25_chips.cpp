#include "assets/25_chips.h"

#include <array>

#include "games/25_chips/chip.h"
#include "games/25_chips/hole.h"
#include "games/25_chips/white_chip.h"
#include "rooms/layouts.h"

namespace kandoria::chips {
namespace {

constexpr Rect kTable{70, 70, 1210, 650};
constexpr Vec2 kCentre = kTable.centre();

// From the centre. The chips start well apart, and off symmetry, since all aims start to the right.
constexpr std::array<PerSlot<Vec2>, kMaxPlayers - kMinPlayers + 1> kStarts{{
    {{{-420, 90}, {420, 90}}},
    {{{-420, 110}, {420, 110}, {130, -140}}},
    {{{-170, 150}, {420, 100}, {170, -150}, {-420, -100}}},
    {{{-170, 170}, {420, 110}, {200, -160}, {-170, -170}, {-440, 0}}},
    {{{-200, 160}, {200, 160}, {200, -160}, {-200, -160}, {-440, 0}, {440, 0}}},
}};

constexpr std::array<Vec2, 6> kWhiteChips{
    {{0, -160}, {0, 160}, {-150, 0}, {150, 0}, {-290, 0}, {290, 0}}};

// A hole's body lies this far inside its rim, so that a chip tips in only when it hangs well over.
constexpr double kOverhang = Disc::kRadius - 8;

void place_drop(Room& room, const Rect& area) {
  room.create<Hole>(area.centre(), Shape::box(area.width(), area.height()));
}

void place_holes(Room& room) {
  constexpr Rect kIn = kTable.grown(kOverhang);
  constexpr Rect kOut = kIn.grown(200);
  place_drop(room, {kOut.left, kOut.top, kOut.right, kIn.top});
  place_drop(room, {kOut.left, kIn.bottom, kOut.right, kOut.bottom});
  place_drop(room, {kOut.left, kIn.top, kIn.left, kIn.bottom});
  place_drop(room, {kIn.right, kIn.top, kOut.right, kIn.bottom});
  const Shape pocket = Shape::circle(spr_huecoj21.box->right - kOverhang);
  room.create<Hole>(kCentre, pocket).sprite = &spr_huecoj21;
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_chips});
  place_holes(room);
  for (const Vec2 at : kWhiteChips) room.create<WhiteChip>(kCentre + at);
  for (const Slot slot : slots_in_play(players)) {
    room.create<Chip>(kCentre + kStarts.at(players - kMinPlayers)[slot], slot);
  }
}

}  // namespace kandoria::chips
