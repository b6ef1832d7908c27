/*
 * Turns SDL events into calls on Input, with positions converted from window to screen points. The
 * mouse is treated as one more finger, so the engine has a single kind of pointer to handle.
 * Events of other kinds are ignored.
 */
#include "runtime/sdl/events.h"

#include <optional>

#include "runtime/sdl/letterbox.h"

namespace kandoria::sdl {
namespace {

constexpr FingerId kMouse = -1;

std::optional<Key> key_of(SDL_Keycode code) {
  if (code == SDLK_BACKSPACE || code == SDLK_AC_BACK) return Key::kBack;
  if (code == SDLK_SPACE) return Key::kSpace;
  // Letters go by their upper-case character, so SDLK_c becomes 'C'. The F keys below count on
  // from kF1: F3 is kF1 + 2, which needs their Key values to be consecutive.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(code - SDLK_a + 'A');
  if (code >= SDLK_F1 && code <= SDLK_F10) {
    return static_cast<Key>(code - SDLK_F1 + static_cast<int>(Key::kF1));
  }
  return std::nullopt;
}

void translate_key(const SDL_KeyboardEvent& event, Input& input) {
  const std::optional<Key> key = key_of(event.keysym.sym);
  // SDL repeats the key-down event while a key is held; dropping the repeats leaves one key_down()
  // for each press.
  if (!key || event.repeat != 0) return;
  if (event.type == SDL_KEYDOWN) {
    input.key_down(*key);
  } else {
    input.key_up(*key);
  }
}

void translate_finger(const SDL_TouchFingerEvent& event, Vec2 window, Input& input) {
  // Each touch screen numbers its own fingers.
  const FingerId id = event.touchId << 32 ^ event.fingerId;
  // SDL gives touches as fractions of the window: (0.5, 0.5) in a window of 800 by 600 is (400,
  // 300) before to_screen().
  const Vec2 position = to_screen(scaled({event.x, event.y}, window), window);
  if (event.type == SDL_FINGERDOWN) input.finger_down(id, position);
  if (event.type == SDL_FINGERMOTION) input.finger_moved(id, position);
  if (event.type == SDL_FINGERUP) input.finger_up(id);
}

void translate_button(const SDL_MouseButtonEvent& event, Vec2 window, Input& input) {
  if (event.button != SDL_BUTTON_LEFT) return;
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    input.finger_down(kMouse, to_screen({1.0 * event.x, 1.0 * event.y}, window));
  } else {
    input.finger_up(kMouse);
  }
}

}  // namespace

void translate(const SDL_Event& event, Vec2 window, Input& input) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: translate_key(event.key, input); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: translate_finger(event.tfinger, window, input); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: translate_button(event.button, window, input); break;
    case SDL_MOUSEMOTION:
      // Motion is reported with the button up as well, so this may come with no finger_down()
      // before it.
      input.finger_moved(kMouse, to_screen({1.0 * event.motion.x, 1.0 * event.motion.y}, window));
      break;
    case SDL_WINDOWEVENT:
      // Releases made while another window has the focus may not arrive here, and a key or finger
      // would then stay held.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.lift_everything();
      break;
    default: break;
  }
}

}  // namespace kandoria::sdl
