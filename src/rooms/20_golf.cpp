#include "assets/20_golf.h"

#include <array>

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

// A tee just above the green has the easiest shot, so it stands furthest back. With up to four
// players the islands rise higher, and the lower tee needs room to lob onto the widest of them.
constexpr Vec2 kAlone{220, 440};
constexpr Vec2 kLower{250, 476};
constexpr Vec2 kUpper{176, 312};
constexpr Vec2 kBottom{310, 560};
constexpr Vec2 kMiddle{190, 410};
constexpr Vec2 kTop{230, 255};

constexpr std::array<PerSlot<Seat>, kMaxPlayers - kMinPlayers + 1> kSeats{{
    {{{kAlone}, {kAlone}}},
    {{{kAlone}, {kLower, -3}, {kUpper}}},
    {{{kLower, -3}, {kLower, -3}, {kUpper, -3}, {kUpper}}},
    {{{kBottom, -4}, {kBottom, -4}, {kMiddle}, {kTop}, {kMiddle, -3}}},
    {{{kBottom, -4}, {kBottom, -4}, {kTop}, {kTop}, {kMiddle, -3}, {kMiddle, -3}}},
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
    place_golfer(room, slot, kSeats.at(players - kMinPlayers)[slot]);
  }
}

}  // namespace kandoria::golf
