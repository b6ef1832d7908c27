#pragma once

#include "runtime/room.h"
#include "state/game_catalogue.h"
#include "state/slot.h"

namespace kandoria {

// A game's five rooms come from one function, in the file of its name. The six player buttons are
// in the room already.
using GameLayout = void(Room& room, int players);

#define KANDORIA_DECLARE_LAYOUT(number, name) \
  namespace name {                            \
  GameLayout lay_out;                         \
  }
KANDORIA_GAMES(KANDORIA_DECLARE_LAYOUT)
#undef KANDORIA_DECLARE_LAYOUT

// A value for each slot in each of a game's five rooms: a row for two players, one for three ...
template <class T>
struct Seating {
  PerSlot<T> rows[kMaxPlayers - kMinPlayers + 1];

  [[nodiscard]] constexpr const T& at(Slot slot, int players) const {
    return rows[players - kMinPlayers][slot];
  }
};

// Spreads the players evenly around a circle, each as near its own button as that allows. Gives the
// direction from the circle's centre to the slot's place.
Angle seat_around_circle(Slot slot, int players);

// Lines the players up in a row, each on the side of its own button. Gives the slot's place in it,
// from 0 on the left.
int seat_in_row(Slot slot, int players);
int seats_on_left(int players);
// How far right of the row's middle that place is, when each player has an equal share of its
// width.
double offset_in_row(Slot slot, int players, double row_width);

}  // namespace kandoria
