#pragma once

// Turns SVG sources into rendered sprites, by the rules of docs/art.md.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/render.h"

namespace kandoria::bake {

inline constexpr char kFirstGlyph = ' ';
inline constexpr char kLastGlyph = '~';

struct SpriteArt {
  std::string name;
  Rect bounds;
  std::optional<Rect> box;
  std::vector<Picture> frames;
};

// The six players' sprites, in slot order.
struct SpriteSet {
  std::string name;
  std::vector<std::string> members;
};

struct FontArt {
  SpriteArt glyphs;
  std::vector<double> advances;
  double height = 0;
};

struct Art {
  std::vector<SpriteArt> sprites;
  std::vector<SpriteSet> sets;
  std::vector<FontArt> fonts;
};

// Every sprite and font of an asset folder.
Art draw_folder(const std::filesystem::path& folder);

}  // namespace kandoria::bake
