/*
 * Draws through the ordinary Renderer into a window of SDL's offscreen driver, and reads pixels
 * back to finish or save a picture.
 */
#include "runtime/sdl/offscreen.h"

#include <SDL_image.h>

#include <tuple>
#include <utility>

#include "runtime/sdl/renderer.h"

namespace kandoria::sdl {
namespace {

constexpr int kWidth = static_cast<int>(kScreen.width());
constexpr int kHeight = static_cast<int>(kScreen.height());

}  // namespace

// Members are made in this order and destroyed in reverse: the window needs video, and the
// renderer needs the window.
struct Offscreen::Parts {
  explicit Parts(std::filesystem::path assets) : renderer(window.get(), std::move(assets)) {}

  Video video{"offscreen", SDL_HINT_OVERRIDE};
  Owned<SDL_Window> window =
      own(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0), "cannot make an offscreen window");
  Renderer renderer;
};

Offscreen::Offscreen(std::filesystem::path assets) {
  // Nobody reads SDL's events here, so it must not turn Ctrl-C into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // This starts SDL's video, so the hint has to be set before it.
  parts_ = std::make_unique<Parts>(std::move(assets));
}

Offscreen::~Offscreen() = default;

void Offscreen::render(const DrawList& picture) {
  parts_->renderer.draw(picture);
  // Reading even one pixel makes SDL carry out the drawing it has queued.
  std::ignore = parts_->renderer.read_back(1, 1);
}

void Offscreen::save_png(const std::filesystem::path& file) {
  if (IMG_SavePNG(parts_->renderer.read_back(kWidth, kHeight).get(), file.c_str()) != 0) {
    fail("cannot write " + file.string());
  }
}

}  // namespace kandoria::sdl
