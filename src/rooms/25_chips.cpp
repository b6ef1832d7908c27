#include "assets/25_chips.h"

#include <array>

#include "effects/solids.h"
#include "games/25_chips/chip.h"
#include "games/25_chips/hole.h"
#include "games/25_chips/white_chip.h"
#include "rooms/layouts.h"

namespace kandoria::chips {
namespace {

constexpr Rect kTable{110, 80, 1170, 640};
constexpr Vec2 kCentre = kTable.centre();

// From the centre. The chips start well apart, and off symmetry, since all aims start to the right.
constexpr Seating<Vec2> kStarts{{
    {{{-420, 60}, {420, 60}}},
    {{{-300, 130}, {300, 130}, {190, -130}}},
    {{{-130, 150}, {340, 170}, {130, -150}, {-340, -170}}},
    {{{-130, 170}, {360, 130}, {260, -170}, {-130, -170}, {-360, 0}}},
    {{{-300, 150}, {300, 150}, {300, -150}, {-300, -150}, {-380, 0}, {380, 0}}},
}};

constexpr std::array<Vec2, 6> kWhiteChips{
    {{0, -160}, {0, 160}, {-140, 0}, {140, 0}, {-270, 0}, {270, 0}}};

// A hole's body lies this far inside its rim, so that a chip tips in only when it hangs well over.
constexpr double kOverhang = Disc::kRadius - 8;
constexpr double kDropWidth = 200;

void place_holes(Room& room) {
  for (const Rect& drop : frame_around(kTable.grown(kOverhang), kDropWidth)) {
    room.create<Hole>(drop.centre(), Shape::box(drop.width(), drop.height()));
  }
  const Shape pocket = Shape::circle(spr_huecoj21.box->right - kOverhang);
  room.create<Hole>(kCentre, pocket).sprite = &spr_huecoj21;
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_chips});
  place_holes(room);
  for (const Vec2 at : kWhiteChips) room.create<WhiteChip>(kCentre + at);
  for (const Slot slot : slots_in_play(players)) {
    room.create<Chip>(kCentre + kStarts.at(slot, players), slot);
  }
}

}  // namespace kandoria::chips
