#pragma once

#include <filesystem>
#include <memory>

#include "runtime/canvas.h"
#include "runtime/sdl/folders.h"

namespace kandoria::sdl {

// The game's renderer with no display, at one pixel a unit. Errors are std::runtime_error.
class Offscreen {
 public:
  explicit Offscreen(std::filesystem::path assets);
  ~Offscreen();

  // Returns only when the last pixel is drawn, so that it can be timed.
  void render(const DrawList& picture);
  void save_png(const std::filesystem::path& file);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace kandoria::sdl
