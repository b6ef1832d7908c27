#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kandoria::bake {

// The colour is not multiplied by the alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(Pixel, Pixel) = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] bool empty() const { return pixels_.empty(); }
  [[nodiscard]] const std::vector<Pixel>& pixels() const { return pixels_; }
  [[nodiscard]] Pixel at(int x, int y) const { return pixels_[y * width_ + x]; }
  Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }

  [[nodiscard]] bool opaque() const;
  // The smallest rectangle around all that is not transparent; empty for a blank image.
  [[nodiscard]] PixelRect visible_part() const;
  // Where the part reaches beyond the image, the image's edge is repeated.
  [[nodiscard]] Image cut(const PixelRect& part) const;

  void paste(const Image& image, int left, int top);
  // Gives transparent pixels the colour of their visible neighbours, which a filtering renderer
  // would otherwise mix with black.
  void bleed();

  friend bool operator==(const Image&, const Image&) = default;

 private:
  [[nodiscard]] Pixel colour_around(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace kandoria::bake
