/*
 * Encodes an image in one pass as QOI: a header, a chunk for each run or changed pixel, and an end
 * marker. Every pixel is compared with the one before it and with a table of 64 recent colours,
 * and the first form that fits is written.
 */
#include "bake/qoi.h"

#include <array>
#include <initializer_list>

namespace kandoria::bake {
namespace {

constexpr int kIndex = 0x00;
constexpr int kSmallStep = 0x40;
constexpr int kGreenLedStep = 0x80;
constexpr int kRun = 0xc0;
constexpr int kRgb = 0xfe;
constexpr int kRgba = 0xff;
// Lengths are stored less one, so 62 gives 0xfd; 63 would give 0xfe, which is `kRgb`.
constexpr int kLongestRun = 62;

void put(std::string& file, std::initializer_list<int> bytes) {
  for (const int byte : bytes) file.push_back(static_cast<char>(byte));
}

constexpr bool fits(int value, int half_range) {
  return value >= -half_range && value < half_range;
}

// The difference of two channels, which wraps round to lie from -128 to 127.
constexpr int step(int from, int to) { return (to - from + 384) % 256 - 128; }

void put_change(std::string& file, Pixel from, Pixel to) {
  const int r = step(from.r, to.r);
  const int g = step(from.g, to.g);
  const int b = step(from.b, to.b);
  if (to.a != from.a) {
    put(file, {kRgba, to.r, to.g, to.b, to.a});
  } else if (fits(r, 2) && fits(g, 2) && fits(b, 2)) {
    // Steps are stored with 2 added: red +1, green -1 and blue 0 become 3, 1 and 2, which makes
    // the byte 0x76.
    put(file, {kSmallStep | (r + 2) << 4 | (g + 2) << 2 | (b + 2)});
  } else if (fits(g, 32) && fits(r - g, 8) && fits(b - g, 8)) {
    put(file, {kGreenLedStep | (g + 32), (r - g + 8) << 4 | (b - g + 8)});
  } else {
    put(file, {kRgb, to.r, to.g, to.b});
  }
}

}  // namespace

std::string encode_qoi(const Image& image) {
  std::string file = "qoif";
  for (const int side : {image.width(), image.height()}) {
    // The cast in `put` keeps the low byte, so this writes the side with its highest byte first.
    put(file, {side >> 24, side >> 16, side >> 8, side});
  }
  put(file, {4, 0});  // four channels, sRGB

  std::array<Pixel, 64> seen{};
  Pixel previous{0, 0, 0, 255};
  int run = 0;
  const auto end_run = [&] {
    if (run > 0) put(file, {kRun | (run - 1)});
    run = 0;
  };
  for (const Pixel pixel : image.pixels()) {
    if (pixel == previous) {
      if (++run == kLongestRun) end_run();
      continue;
    }
    end_run();
    const int hash = (pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % 64;
    if (seen[hash] == pixel) {
      put(file, {kIndex | hash});
    } else {
      put_change(file, previous, pixel);
    }
    // A decoder rebuilds the same table from the pixels it reads, so a pixel may enter only after
    // its own chunk is written.
    previous = seen[hash] = pixel;
  }
  end_run();
  put(file, {0, 0, 0, 0, 0, 0, 0, 1});
  return file;
}

}  // namespace kandoria::bake
