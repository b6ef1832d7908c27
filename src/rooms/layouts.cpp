#include "rooms/layouts.h"

#include <array>

namespace kandoria {

Angle seat_around_circle(Slot slot, int players) {
  constexpr std::array<PerSlot<double>, kMaxPlayers - kMinPlayers + 1> kDegrees{{
      {{180, 0}},
      {{195, 315, 75}},
      {{225, 315, 45, 135}},
      {{252, 324, 36, 108, 180}},
      {{240, 300, 60, 120, 180, 0}},
  }};
  return {kDegrees.at(players - kMinPlayers)[slot]};
}

}  // namespace kandoria
