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
constexpr double kPitFloor = 696;
constexpr double kArrowY = 530;

// The longest fall that the screen allows, so that even the fastest takes a quarter of a second.
constexpr double kBallRestY = 66;
// A ball overshoots by up to a frame's fall, and so turns about where it would wedge in the pit.
constexpr double kLowerSensorY = 622;

constexpr double pit_x(int pit) { return 215 + 170 * pit; }

void place_pit(Room& room, Slot slot, double x) {
  room.create<UpperSensor>({x, kBallRestY - Ball::kRadius});
  room.create<LowerSensor>({x, kLowerSensorY});
  room.create<Mole>({x, kPitFloor - Mole::kSoles}, slot);
  room.create<Ball>({x, kBallRestY}, slot);
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_dig});
  for (const double x : {300, 980}) room.create<CandleGlow>({x, 326});
  room.create<Prop>({}, spr_suelo_dig, Ball::kDepth - 1);

  // The two sides meet in the middle, and the spare pits at the ends are boarded over.
  const int first_pit = kPits / 2 - seats_on_left(players);
  for (int pit = 0; pit < kPits; ++pit) {
    if (pit < first_pit || pit >= first_pit + players) {
      room.create<Prop>({pit_x(pit), kPitFloor}, spr_pozo_lleno, 0);
    }
  }
  for (const Slot slot : slots_in_play(players)) {
    const double x = pit_x(first_pit + seat_in_row(slot, players));
    place_pit(room, slot, x);
    room.create<IdentifyingArrow>({x, kArrowY}).frame = slot.index();
  }
}

}  // namespace kandoria::dig
