#pragma once

#include <algorithm>

#include "runtime/geometry.h"

namespace kandoria::sdl {

// Where the game's screen lies in a window: as large as fits, centred, on whole pixels.
inline Rect letterbox(Vec2 window) {
  const double scale = std::min(window.x / kScreen.width(), window.y / kScreen.height());
  const Vec2 size{std::round(kScreen.width() * scale), std::round(kScreen.height() * scale)};
  return Rect::at({std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)}, size);
}

// A point on the black bars counts as the screen's edge, so a thumb that misses its corner button
// on the outside still presses it.
inline Vec2 to_screen(Vec2 point, Vec2 window) {
  const Rect box = letterbox(window);
  return {std::clamp((point.x - box.left) / box.width(), 0.0, 1.0) * kScreen.width(),
          std::clamp((point.y - box.top) / box.height(), 0.0, 1.0) * kScreen.height()};
}

}  // namespace kandoria::sdl
