#pragma once

#include "runtime/instance.h"

namespace kandoria {

// For outside_room(): brings the instance back in on the opposite side, each axis on its own.
inline void wrap_around_screen(Instance& instance) {
  Vec2& at = instance.position;
  if (at.x < kScreen.left) at.x += kScreen.width();
  if (at.x > kScreen.right) at.x -= kScreen.width();
  if (at.y < kScreen.top) at.y += kScreen.height();
  if (at.y > kScreen.bottom) at.y -= kScreen.height();
}

}  // namespace kandoria
