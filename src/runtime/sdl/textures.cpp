#include "runtime/sdl/textures.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace kandoria::sdl {
namespace {

Owned<SDL_Surface> read_qoi(const std::filesystem::path& file) {
  constexpr std::string_view kEndMark{"\0\0\0\0\0\0\0\1", 8};
  const std::string failure = "cannot load " + file.string();
  std::size_t size = 0;
  const auto bytes = own(static_cast<char*>(SDL_LoadFile(file.c_str(), &size)), failure);
  // The decoder would take a file that is cut short, and smear its last pixel over the rest.
  if (!std::string_view(bytes.get(), size).ends_with(kEndMark)) {
    throw std::runtime_error(failure + ": the file is damaged");
  }
  return own(IMG_Load_RW(SDL_RWFromConstMem(bytes.get(), static_cast<int>(size)), 1), failure);
}

bool shown_at_half_size(const Page& page, const SDL_Surface& image, const DrawList& picture) {
  return std::ranges::any_of(picture, [&](const Quad& quad) {
    const Vec2 size{quad.corners[2].x - quad.corners[0].x, quad.corners[2].y - quad.corners[0].y};
    return quad.atlas != nullptr && &quad.atlas->pages[quad.page] == &page &&
           distance(size, {image.w / 2.0, image.h / 2.0}) < 0.5;
  });
}

Owned<SDL_Surface> halved(SDL_Surface& image) {
  auto half = own(SDL_CreateRGBSurfaceWithFormat(0, (image.w + 1) / 2, (image.h + 1) / 2, 0,
                                                 image.format->format),
                  "cannot shrink a backdrop");
  SDL_SoftStretchLinear(&image, nullptr, half.get(), nullptr);
  return half;
}

// Decoding leaves tens of megabytes free in the heap, which the C library would keep for good.
void return_free_memory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

Textures::Textures(SDL_Renderer* renderer, std::filesystem::path assets)
    : renderer_(renderer), assets_(std::move(assets)) {}

void Textures::set_pixel_for_unit(bool exact) {
  if (std::exchange(pixel_for_unit_, exact) != exact) loaded_.clear();
}

void Textures::prepare(const DrawList& picture) {
  bool changed = free_unused(picture);
  for (const Quad& quad : picture) {
    if (quad.atlas == nullptr || loaded_.contains(quad.atlas)) continue;
    std::vector<Owned<SDL_Texture>> pages;
    for (const Page& page : quad.atlas->pages) pages.push_back(load(page, picture));
    loaded_.emplace(quad.atlas, std::move(pages));
    changed = true;
  }
  if (changed) return_free_memory();
}

// Only an atlas with a backdrop belongs to a room. The shared effects stay, or the first explosion
// of each match would have to wait for its picture.
bool Textures::free_unused(const DrawList& picture) {
  return 0 < std::erase_if(loaded_, [&](const auto& entry) {
           return std::ranges::any_of(entry.first->pages, &Page::opaque) &&
                  std::ranges::find(picture, entry.first, &Quad::atlas) == picture.end();
         });
}

Owned<SDL_Texture> Textures::load(const Page& page, const DrawList& picture) const {
  const std::filesystem::path file = assets_ / page.file;
  Owned<SDL_Surface> image = read_qoi(file);
  const bool exact = page.opaque && pixel_for_unit_ && shown_at_half_size(page, *image, picture);
  if (exact) image = halved(*image);
  auto texture = own(SDL_CreateTextureFromSurface(renderer_, image.get()),
                     "cannot make a texture of " + file.string());
  SDL_SetTextureScaleMode(texture.get(), exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return texture;
}

}  // namespace kandoria::sdl
