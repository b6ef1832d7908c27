#pragma once

#include "assets/02_soccer.h"
#include "runtime/instance.h"

namespace kandoria::soccer {

// Draws a footballer or a goalkeeper.
inline void draw_with_shadow(Canvas& canvas, const Instance& figure) {
  constexpr Vec2 kShadowOffset{10, 10};
  canvas.sprite(spr_sombraj1j1, figure.position + kShadowOffset, {.angle = figure.angle});
  figure.draw_self(canvas);
}

}  // namespace kandoria::soccer
