#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace kandoria::sdl {

struct Deleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(void* memory) const { SDL_free(memory); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

// Throws what went wrong, with SDL's reason for it.
[[noreturn]] inline void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T>
Owned<T> own(T* made, const std::string& failure) {
  if (made == nullptr) fail(failure);
  return Owned<T>(made);
}

// Keeps SDL's video and events running.
class Video {
 public:
  // `drivers` are tried in order, with commas between them.
  Video(const char* drivers, SDL_HintPriority priority) {
#ifdef __SANITIZE_ADDRESS__
    // In place of the check at exit, which graphics drivers fail and, once unloaded, can crash.
    __lsan_do_leak_check();
#endif
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, priority);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace kandoria::sdl
