/*
 * Holds the pixel work between rendering and packing: finding the visible part of an image,
 * cutting and pasting, and colouring what is transparent. Pixels lie row by row in one vector.
 */
#include "bake/image.h"

#include <algorithm>

namespace kandoria::bake {

bool Image::opaque() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

PixelRect Image::visible_part() const {
  // The edges start inside out, so the first visible pixel sets all four; `right` stays 0 only for
  // a blank image.
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};
  return {left, top, right - left, bottom - top};
}

Image Image::cut(const PixelRect& part) const {
  Image result(part.width, part.height);
  for (int y = 0; y < part.height; ++y) {
    const int row = std::clamp(part.y + y, 0, height_ - 1);
    for (int x = 0; x < part.width; ++x) {
      result.at(x, y) = at(std::clamp(part.x + x, 0, width_ - 1), row);
    }
  }
  return result;
}

void Image::paste(const Image& image, int left, int top) {
  for (int y = 0; y < image.height_; ++y) {
    for (int x = 0; x < image.width_; ++x) at(left + x, top + y) = image.at(x, y);
  }
}

void Image::bleed() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Working in place is sound because the new pixel keeps alpha 0 and so has no weight for its
      // neighbours. Colour spreads by one pixel only.
      if (at(x, y).a == 0) at(x, y) = colour_around(x, y);
    }
  }
}

Pixel Image::colour_around(int x, int y) const {
  int r = 0, g = 0, b = 0, weight = 0;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height_ - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width_ - 1); ++column) {
      const Pixel pixel = at(column, row);
      // Weighting by alpha lets solid neighbours dominate: red 200 at alpha 255 and red 100 at
      // alpha 85 give 59500 / 340 = 175.
      r += pixel.r * pixel.a;
      g += pixel.g * pixel.a;
      b += pixel.b * pixel.a;
      weight += pixel.a;
    }
  }
  if (weight == 0) return {};
  const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
  return {mean(r), mean(g), mean(b), 0};
}

}  // namespace kandoria::bake
