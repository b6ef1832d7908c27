#pragma once

#include <cmath>

#include "assets/effects.h"
#include "runtime/canvas.h"
#include "state/slot.h"

namespace kandoria {

// A ring that fills as `loaded` goes from 0 to 1, and the player's marker once it is full.
inline void draw_reload_or_marker(Canvas& canvas, Slot slot, Vec2 at, double loaded) {
  constexpr double kFullRing = 30;
  if (loaded < 1) {
    canvas.sprite(spr_circularbar, at, {.frame = std::round(loaded * kFullRing + kTolerance)});
  } else {
    canvas.sprite(slot.sprite(kMarkers), at);
  }
}

}  // namespace kandoria
