#pragma once

#include <SDL.h>

#include "runtime/input.h"

namespace kandoria::sdl {

// Passes a key, finger, mouse or focus event on to the game, and ignores any other. `window` is
// the window's size as the mouse measures it.
void translate(const SDL_Event& event, Vec2 window, Input& input);

}  // namespace kandoria::sdl
