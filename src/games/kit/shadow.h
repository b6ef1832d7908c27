#pragma once

#include "runtime/instance.h"

namespace kandoria {

// Draws a figure seen from above, over a shadow that turns with it.
inline void draw_with_shadow(Canvas& canvas, const Instance& figure, const Sprite& shadow,
                             Vec2 offset = {10, 10}) {
  canvas.sprite(shadow, figure.position + offset, {.angle = figure.angle});
  figure.draw_self(canvas);
}

}  // namespace kandoria
