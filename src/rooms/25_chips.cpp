#include "assets/25_chips.h"

#include <array>

#include "effects/solids.h"
#include "games/25_chips/chip.h"
#include "games/25_chips/hole.h"
#include "games/25_chips/white_chip.h"
#include "rooms/layouts.h"

namespace kandoria::chips {
namespace {

// Every aim starts pointing right and turns only while its chip rests with the button up, so a chip
// that is flicked at once, or without looking, goes right and a little up. The chips therefore all
// start on one row across the middle, with as much table above each of them, and the table runs out
// to the sides of the screen, whose player buttons stop what reaches them: the chip at the right
// end of the row is flicked into the button behind it, not off the table.
constexpr Rect kTable{32, 80, 1248, 640};
constexpr Vec2 kCentre = kTable.centre();

// Across the row, from the centre. The two ends stand in front of the middle buttons. The inner
// places are a little uneven, so that no chip starts exactly as far from the rivals on both sides.
constexpr Seating<double> kPlaces{{
    {{-420, 420}},
    {{-420, 420, 12}},
    {{-128, 128, 420, -420}},
    {{-12, 222, 420, -198, -420}},
    {{-96, 96, 240, -240, -420, 420}},
}};

constexpr std::array<Vec2, 6> kWhiteChips{
    {{0, -150}, {0, 150}, {-310, -110}, {310, -110}, {-310, 110}, {310, 110}}};
// In the middle of the two long edges, each behind a white chip.
constexpr std::array<Vec2, 2> kPockets{{{0, -230}, {0, 230}}};

// A hole's body lies this far inside its rim, so that a chip tips in only when it hangs well over.
constexpr double kOverhang = Disc::kRadius - 8;
constexpr double kDropWidth = 200;

void place_holes(Room& room) {
  for (const Rect& drop : frame_around(kTable.grown(kOverhang), kDropWidth)) {
    room.create<Hole>(drop.centre(), Shape::box(drop.width(), drop.height()));
  }
  const Shape pocket = Shape::circle(spr_huecoj21.box->right - kOverhang);
  for (const Vec2 at : kPockets) room.create<Hole>(kCentre + at, pocket).sprite = &spr_huecoj21;
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_chips});
  place_holes(room);
  for (const Vec2 at : kWhiteChips) room.create<WhiteChip>(kCentre + at);
  for (const Slot slot : slots_in_play(players)) {
    const Vec2 at = kCentre + Vec2{kPlaces.at(slot, players), 0};
    room.backgrounds.push_back({&slot.sprite(kPlaceSprites), at});
    room.create<Chip>(at, slot);
  }
}

}  // namespace kandoria::chips
