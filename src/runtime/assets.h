#pragma once

// What the bake tells the game about its assets. Every value of these types is a constant in a
// generated header, "assets/<folder>.h", and is known by its address.

#include <optional>
#include <span>
#include <string_view>

#include "runtime/geometry.h"

namespace kandoria {

// One texture. The file is named relative to the baked assets' folder.
struct Page {
  std::string_view file;
  bool opaque = false;  // has no transparent pixel, so it can be drawn without blending
};

// The pages of one asset folder, which are loaded and freed together.
struct Atlas {
  std::span<const Page> pages;
};

struct SpriteFrame {
  int page = 0;
  Rect area;  // what is left of the frame after trimming, in units from the sprite's origin
  Rect uv;    // where that lies on the page, from 0 to 1
};

struct Sprite {
  std::string_view name;
  Rect bounds;              // the whole picture, in units from the origin
  std::optional<Rect> box;  // what counts for distances and touches; scenery has none
  const Atlas* atlas = nullptr;
  std::span<const SpriteFrame> frames;

  [[nodiscard]] constexpr Vec2 size() const { return bounds.size(); }
  [[nodiscard]] constexpr int frame_count() const { return static_cast<int>(frames.size()); }
};

// A bitmap font: one frame per character from `first` on, its origin at the pen's position, half
// way up a capital letter.
struct Font {
  const Sprite* glyphs = nullptr;
  char first = ' ';
  std::span<const double> advances;
  double height = 0;
};

struct Sound {
  std::string_view name;
  std::string_view file;
  int length = 0;  // in frames of the game, rounded up
};

}  // namespace kandoria
