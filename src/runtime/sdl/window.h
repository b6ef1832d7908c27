#pragma once

#include <filesystem>

#include "runtime/geometry.h"
#include "runtime/sdl/handles.h"

namespace kandoria::sdl {

// The game's window on the user's display. It starts hidden, until there is something to show.
class Window {
 public:
  Window(bool fullscreen, const std::filesystem::path& icon);

  [[nodiscard]] SDL_Window* get() const { return window_.get(); }
  // As the mouse measures it; a dense display has more pixels than that.
  [[nodiscard]] Vec2 size() const;
  [[nodiscard]] bool minimized() const;

 private:
  Video video_;
  Owned<SDL_Window> window_;
};

}  // namespace kandoria::sdl
