#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/sdl/handles.h"
#include "runtime/sdl/textures.h"

namespace kandoria::sdl {

// Draws pictures into a window, letterboxed. Throws for a texture that is missing or damaged.
class Renderer {
 public:
  Renderer(SDL_Window* window, std::filesystem::path assets);

  void draw(const DrawList& picture);
  void present() { SDL_RenderPresent(renderer_.get()); }

  // The top left pixels of what was drawn, once the drawing is done.
  [[nodiscard]] Owned<SDL_Surface> read_back(int width, int height);

 private:
  void begin_picture();
  void draw_batch(std::span<const Quad> quads);

  Owned<SDL_Renderer> renderer_;
  Textures textures_;
  SDL_FPoint pixels_per_unit_{1, 1};
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace kandoria::sdl
