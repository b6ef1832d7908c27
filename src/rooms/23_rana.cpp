#include <array>

#include "assets/23_rana.h"
#include "games/23_rana/frog.h"
#include "games/23_rana/river.h"
#include "rooms/layouts.h"

namespace kandoria::rana {
namespace {

// The logs lie in columns across the river. Each frog has a start log and a second of its own; the
// three columns after those are shared, and from every log the next is equally far.
//
// Frogs turn clockwise, so a bend to the right takes a moment and one to the left nearly a whole
// turn. The first hop climbs so steeply that the second bends to the right for everybody.
constexpr double kFirstHop = 185;
constexpr Angle kFirstHeading = 26_deg;
constexpr double kSecondHop = 190;
constexpr std::array kSharedColumns{556.0, 726.0, 906.0};
constexpr double kMiddle = 338;
constexpr double kRowGap = 190;
constexpr Rect kFarBank{1085, -200, 1480, 920};
constexpr Angle kStartFacing = 180_deg;  // leaves a moment to find one's frog before it lines up
// Of two frogs bound for one log, the lower lines up with it sooner, so it starts a little behind.
constexpr Angle kHandicap = 0.11_deg;  // for each unit that it is lower than that log

// Where each frog starts, in rows from the middle one: as near its button's height as can be.
constexpr std::array<PerSlot<double>, kMaxPlayers - kMinPlayers + 1> kStartRows{{
    {{1, 0}},
    {{1, 0, -1}},
    {{1.25, 0.75, -0.75, -1.25}},
    {{1.25, 0.75, -0.75, -1.25, 0}},
    {{1.25, 0.75, -0.75, -1.25, -0.25, 0.25}},
}};

void place_column(Room& room, double x, int logs) {
  for (int i = 0; i < logs; ++i) room.create<Log>({x, kMiddle + (i - (logs - 1) / 2.0) * kRowGap});
}

void place_start(Room& room, Slot slot, double row) {
  const double sideways = (row - std::round(row)) * kRowGap;
  const double ahead = std::sqrt(kSecondHop * kSecondHop - sideways * sideways);
  const Vec2 own{kSharedColumns[0] - ahead, kMiddle + row * kRowGap};
  const Vec2 start = own - polar(kFirstHop, kFirstHeading);
  room.create<Log>(start);
  room.create<Log>(own);
  room.create<Frog>(start, slot, kStartFacing + kHandicap * sideways);
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_rana});
  room.create<Controller>({});
  room.create<Goal>(kFarBank.centre(), kFarBank.size());
  place_column(room, kSharedColumns[0], 3);
  place_column(room, kSharedColumns[1], 4);
  place_column(room, kSharedColumns[2], 4);
  for (const Slot slot : slots_in_play(players)) {
    place_start(room, slot, kStartRows.at(players - kMinPlayers)[slot]);
  }
}

}  // namespace kandoria::rana
