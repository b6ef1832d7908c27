/*
 * Finds a slot's place in a circle or a row from small fixed tables.
 */
#include "rooms/layouts.h"

#include <algorithm>
#include <array>

namespace kandoria {

Angle seat_around_circle(Slot slot, int players) {
  constexpr Seating<double> kDegrees{{
      {{180, 0}},
      {{195, 315, 75}},
      {{225, 315, 45, 135}},
      {{252, 324, 36, 108, 180}},
      {{240, 300, 60, 120, 180, 0}},
  }};
  return {kDegrees.at(slot, players)};
}

int seat_in_row(Slot slot, int players) {
  constexpr std::array<Slot, kMaxPlayers> kRow{{{1}, {5}, {4}, {3}, {6}, {2}}};
  // Counts the slots in play that stand before this one: with 3 players the row is 1, 3, 2, so
  // slot 3 gets 1.
  return static_cast<int>(std::count_if(kRow.begin(), std::ranges::find(kRow, slot),
                                        [players](Slot other) { return other.number <= players; }));
}

double offset_in_row(Slot slot, int players, double row_width) {
  // The middle of the seat's share: seat 0 of 4 over 400 units gets (0.125 - 0.5) * 400 = -150.
  return ((seat_in_row(slot, players) + 0.5) / players - 0.5) * row_width;
}

int seats_on_left(int players) {
  return static_cast<int>(std::ranges::count_if(slots_in_play(players), &Slot::on_left));
}

}  // namespace kandoria
