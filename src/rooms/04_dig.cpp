#include "assets/04_dig.h"
#include "effects/identifying_arrow.h"
#include "effects/prop.h"
#include "effects/scenery.h"
#include "games/04_dig/ball.h"
#include "games/04_dig/mole.h"
#include "rooms/layouts.h"

namespace kandoria::dig {
namespace {

constexpr int kPits = 6;
constexpr double kPitFloor = 708;
constexpr double kArrowY = 536;
constexpr std::array<Slot, kMaxPlayers> kArrowOrder{{{1}, {5}, {4}, {2}, {3}, {6}}};

// High enough for even the fastest fall to take a quarter of a second.
constexpr double kBallRestY = 70;
// The sixth ball drops almost twice as often. It is hauled right up to the roof, and the longer
// fall gives its mole that much more time to duck.
constexpr double kFastBallRestY = 20;
// A ball overshoots by up to a frame's fall, and so turns about where it would wedge in the pit.
constexpr double kLowerSensorY = 624;

constexpr double pit_x(int pit) { return 215 + 170 * pit; }

// The two sides meet in the middle, which leaves any spare pits at the ends.
int pit_of(Slot slot, int players) {
  return kPits / 2 - seats_on_left(players) + seat_in_row(slot, players);
}

void place_mole_and_ball(Room& room, Slot slot, double x) {
  const double rest_y = slot == Slot{6} ? kFastBallRestY : kBallRestY;
  room.create<UpperSensor>({x, rest_y - Ball::kRadius});
  room.create<LowerSensor>({x, kLowerSensorY});
  room.create<Mole>({x, kPitFloor - Mole::kSoles}, slot);
  room.create<Ball>({x, rest_y}, slot);
}

void fill_spare_pits(Room& room, int players) {
  const int first_in_use = pit_of(Slot{1}, players);
  for (int pit = 0; pit < kPits; ++pit) {
    if (pit < first_in_use || pit >= first_in_use + players) {
      room.create<Prop>({pit_x(pit), kPitFloor}, spr_pozo_lleno, 0);
    }
  }
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_dig});
  for (const double x : {300, 980}) room.create<CandleGlow>({x, 326});
  room.create<Prop>({}, spr_suelo_dig, Ball::kDepth - 1);
  fill_spare_pits(room, players);
  for (const Slot slot : slots_in_play(players)) {
    place_mole_and_ball(room, slot, pit_x(pit_of(slot, players)));
  }
  for (const Slot slot : kArrowOrder) {
    if (slot.number > players) continue;
    room.create<IdentifyingArrow>({pit_x(pit_of(slot, players)), kArrowY}).frame = slot.index();
  }
}

}  // namespace kandoria::dig
