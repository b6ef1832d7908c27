/*
 * Turns a list of quads into batches of triangles for SDL. For each picture, draw() fits the
 * viewport to the window, has the textures loaded, then sends each run of alike quads in one call.
 * The scale found in the first step decides both how backdrops are loaded and where vertices land,
 * so that step must stay first.
 */
#include "runtime/sdl/renderer.h"

#include <algorithm>
#include <utility>

#include "runtime/sdl/letterbox.h"

namespace kandoria::sdl {
namespace {

// Blending is off only when every corner has alpha 255 and the page, if there is one, is opaque.
bool needs_blending(const Quad& quad) {
  return (quad.atlas != nullptr && !quad.atlas->pages[quad.page].opaque) ||
         std::ranges::any_of(quad.corners, [](const Vertex& v) { return v.alpha < 255; });
}

bool share_a_batch(const Quad& a, const Quad& b) {
  return a.atlas == b.atlas && a.page == b.page && needs_blending(a) == needs_blending(b);
}

}  // namespace

Renderer::Renderer(SDL_Window* window, std::filesystem::path assets)
    : renderer_(own(SDL_CreateRenderer(window, -1, 0), "cannot draw in the window")),
      textures_(renderer_.get(), std::move(assets)) {}

void Renderer::draw(const DrawList& picture) {
  begin_picture();
  textures_.set_pixel_for_unit(pixels_per_unit_.x == 1);
  textures_.prepare(picture);
  // Only neighbours are joined, because later quads must cover earlier ones: opaque quads from
  // pages A, A, B, A make three batches, not two.
  for (auto first = picture.begin(); first != picture.end();) {
    const auto last = std::find_if_not(
        first, picture.end(), [&](const Quad& quad) { return share_a_batch(*first, quad); });
    draw_batch({first, last});
    first = last;
  }
}

Owned<SDL_Surface> Renderer::read_back(int width, int height) {
  constexpr const char* kFailure = "cannot read the picture";
  auto image =
      own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24), kFailure);
  const SDL_Rect part{0, 0, width, height};
  if (SDL_RenderReadPixels(renderer_.get(), &part, image->format->format, image->pixels,
                           image->pitch) != 0) {
    fail(kFailure);
  }
  return image;
}

void Renderer::begin_picture() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  const Rect box = letterbox({1.0 * width, 1.0 * height});
  const SDL_Rect viewport{static_cast<int>(box.left), static_cast<int>(box.top),
                          static_cast<int>(box.width()), static_cast<int>(box.height())};
  // Taken from the rounded box, so that the picture fills the viewport exactly; the two scales can
  // differ slightly.
  pixels_per_unit_ = {static_cast<float>(box.width() / kScreen.width()),
                      static_cast<float>(box.height() / kScreen.height())};
  SDL_RenderSetViewport(renderer_.get(), &viewport);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  // This clears the whole target, not just the viewport, which is what blackens the bars.
  SDL_RenderClear(renderer_.get());
}

void Renderer::draw_batch(std::span<const Quad> quads) {
  vertices_.clear();
  for (const Quad& quad : quads) {
    // Two triangles share the diagonal from corner 0 to corner 2, so a quad takes six vertices.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      const auto& [x, y, colour, alpha, u, v] = quad.corners[corner];
      vertices_.push_back({{x * pixels_per_unit_.x, y * pixels_per_unit_.y},
                           {colour.red, colour.green, colour.blue, alpha},
                           {u, v}});
    }
  }

  const Quad& first = quads.front();
  const SDL_BlendMode blending = needs_blending(first) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  SDL_Texture* texture = first.atlas ? textures_.page(*first.atlas, first.page) : nullptr;
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, blending);
  } else {
    // Without a texture, SDL takes the blend mode from the renderer.
    SDL_SetRenderDrawBlendMode(renderer_.get(), blending);
  }
  SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     nullptr, 0);
}

}  // namespace kandoria::sdl
