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

// A tee just above the green has the easiest shot, so it stands far back, but not so far that its
// steepest shot meets the ledge above. A tee below the green needs room to lob onto the widest one.
constexpr Vec2 kAlone{220, 440};
constexpr Vec2 kLower{270, 465};
constexpr Vec2 kUpper{176, 312};
constexpr Vec2 kBottomLeft{304, 559};  // a little nearer, for it plays over the islands' stone
constexpr Vec2 kBottomRight{292, 566};
constexpr Vec2 kMiddle{185, 426};
constexpr Vec2 kTop{198, 284};

constexpr Seating<Seat> kSeats{{
    {{{kAlone}, {kAlone}}},
    {{{kAlone}, {kLower, -3}, {kUpper}}},
    {{{kLower, -3}, {kLower, -3}, {kUpper, -3}, {kUpper}}},
    {{{kBottomLeft, -4}, {kBottomRight, -4}, {kMiddle}, {kTop}, {kMiddle, -3}}},
    {{{kBottomLeft, -4}, {kBottomRight, -4}, {kTop}, {kTop}, {kMiddle, -3}, {kMiddle, -3}}},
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
