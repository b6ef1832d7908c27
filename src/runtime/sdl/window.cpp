#include "runtime/sdl/window.h"

#include <SDL_image.h>

#include <algorithm>

namespace kandoria::sdl {
namespace {

constexpr Vec2 kSmallest = kScreen.size() / 4;

// Left to itself, SDL would fall back on a driver that shows nothing.
const char* visible_drivers() {
  return SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,kmsdrm";
}

void set_hints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, "Kandoria");
}

// The layout's own size, or less on a display that is too small for it.
Vec2 first_size() {
  SDL_Rect room{};
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kScreen.size();
  return kScreen.size() * std::min({1.0, room.w / kScreen.width(), room.h / kScreen.height()});
}

SDL_Rect centred() {
  const Vec2 size = first_size();
  return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
          static_cast<int>(size.y)};
}

// Full screen is a request to the window manager, and without one nobody grants it: the window
// keeps the size it was made with, while SDL reports the display's. So it is made that size.
SDL_Rect whole_display() {
  SDL_Rect display{};
  return SDL_GetDisplayBounds(0, &display) == 0 ? display : centred();
}

}  // namespace

Window::Window(bool fullscreen, const std::filesystem::path& icon)
    : video_(visible_drivers(), SDL_HINT_DEFAULT) {
  set_hints();
  const SDL_Rect place = fullscreen ? whole_display() : centred();
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS : 0);
  window_ = own(SDL_CreateWindow("Kandoria", place.x, place.y, place.w, place.h, flags),
                "cannot open a window");
  SDL_SetWindowMinimumSize(get(), static_cast<int>(kSmallest.x), static_cast<int>(kSmallest.y));
  SDL_SetWindowIcon(get(), own(IMG_Load(icon.c_str()), "cannot load " + icon.string()).get());
  // Or an input method would take the letter keys, and a tablet would show its keyboard.
  SDL_StopTextInput();
}

Vec2 Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(get(), &width, &height);
  return {1.0 * width, 1.0 * height};
}

bool Window::minimized() const { return (SDL_GetWindowFlags(get()) & SDL_WINDOW_MINIMIZED) != 0; }

}  // namespace kandoria::sdl
