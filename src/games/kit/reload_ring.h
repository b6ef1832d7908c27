#pragma once

#include <cmath>

#include "assets/effects.h"
#include "runtime/canvas.h"
#include "state/slot.h"

namespace kandoria {

inline constexpr int kFullRing = 30;  // the ring's last frame, which shows it full

// While the weapon is not ready, a ring at the frame nearest to `ring_frame`; once it is ready,
// the player's marker in its place.
inline void draw_reload_or_marker(Canvas& canvas, Slot slot, Vec2 at, bool ready,
                                  double ring_frame) {
  if (ready) {
    canvas.sprite(slot.sprite(kMarkers), at);
  } else {
    canvas.sprite(spr_circularbar, at, {.frame = std::round(ring_frame + kTolerance)});
  }
}

}  // namespace kandoria
