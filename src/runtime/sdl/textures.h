#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/sdl/handles.h"

namespace kandoria::sdl {

// The atlases that are in video memory.
class Textures {
 public:
  Textures(SDL_Renderer* renderer, std::filesystem::path assets);

  // In a window with exactly one pixel for a unit, unstretched backdrops are halved once and then
  // drawn unfiltered. That looks the same, and costs a third as much with no graphics card.
  void set_pixel_for_unit(bool exact);

  // Loads every atlas that the picture uses, in place of those of the last game.
  void prepare(const DrawList& picture);

  [[nodiscard]] SDL_Texture* page(const Atlas& atlas, int page) const {
    return loaded_.at(&atlas)[page].get();
  }

 private:
  bool free_unused(const DrawList& picture);  // whether there was any
  [[nodiscard]] Owned<SDL_Texture> load(const Page& page, const DrawList& picture) const;

  SDL_Renderer* renderer_;
  std::filesystem::path assets_;
  bool pixel_for_unit_ = false;
  std::map<const Atlas*, std::vector<Owned<SDL_Texture>>> loaded_;
};

}  // namespace kandoria::sdl
