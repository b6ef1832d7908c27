#include "assets/20_golf.h"

#include "games/20_golf/ball.h"
#include "games/20_golf/controller.h"
#include "games/20_golf/course.h"
#include "rooms/layouts.h"

namespace kandoria::golf {
namespace {

struct Seat {
  Vec2 tee;  // x counts from the seat's own side of the screen
  int depth = 0;
};

// The higher a tee, the further back it stands, so that no tee's steepest shot meets the ledge
// above it. How high a tee stands against the greens, and how far away, weigh differently with a
// player who judges each lob and with one who presses at random; each tee is placed so that both
// hole about as often from it as from any other. Most right-hand tees stand a little lower, since
// only an island's left corner is solid and it turns back the balls that overshoot from the right.
// A right-hand power bar reaches out towards the screen's edge, so those tees keep it clear of the
// middle button.

// Where the islands stand high, with two to four players.
constexpr Vec2 kLowerLeft{240, 400};
constexpr Vec2 kLowerRight{238, 412};
constexpr Vec2 kUpperLeft{165, 285};
constexpr Vec2 kUpperRight{167, 300};
// Where they stand low, with five or six.
constexpr Vec2 kLowLeft{320, 548};
constexpr Vec2 kLowRight{320, 551};
constexpr Vec2 kMidLeft{231, 508};
constexpr Vec2 kMidRight{237, 524};
constexpr Vec2 kTop{255, 285};

constexpr Seating<Seat> kSeats{{
    {{{kLowerLeft}, {kLowerRight}}},
    {{{kLowerLeft}, {kLowerRight, -3}, {kUpperRight}}},
    {{{kLowerLeft, -3}, {kLowerRight, -3}, {kUpperRight, -3}, {kUpperLeft}}},
    {{{kLowLeft, -4}, {kLowRight, -4}, {kTop}, {kTop}, {kMidLeft, -3}}},
    {{{kLowLeft, -4}, {kLowRight, -4}, {kTop}, {kTop}, {kMidLeft, -3}, {kMidRight, -3}}},
}};

void place_golfer(Room& room, Slot slot, const Seat& seat) {
  const Vec2 tee{slot.on_left() ? seat.tee.x : kScreen.right - seat.tee.x, seat.tee.y};
  room.create<Terrace>(tee + Vec2{0, Ball::kRadius}, slot);
  room.create<Golfer>(tee - Golfer::tee_offset(slot), slot).depth = seat.depth;
  room.create<Ball>(tee, slot);
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_golf});
  room.physics().gravity = {0, kGravity};
  room.create<Controller>({});
  room.create<Water>({kScreen.centre().x, kWaterLevel});
  for (const Slot slot : slots_in_play(players)) {
    place_golfer(room, slot, kSeats.at(slot, players));
  }
}

}  // namespace kandoria::golf
