#pragma once

#include "assets/effects.h"
#include "runtime/canvas.h"
#include "state/slot.h"

namespace kandoria {

// A power or health bar in the slot's colour. At a width of 0 or less nothing shows.
inline void draw_bar(Canvas& canvas, Slot slot, Vec2 top_left, double width) {
  const Sprite& bar = slot.sprite(kBars);
  canvas.sprite_part(bar, 0, {0, 0, width, bar.size().y}, top_left);
}

}  // namespace kandoria
