#pragma once

#include <map>
#include <vector>

#include "bake/image.h"
#include "runtime/geometry.h"

namespace kandoria::bake {

inline constexpr int kPageSize = 2048;

struct Place {
  int page = 0;
  Rect uv;
};

struct PackedAtlas {
  std::vector<Image> pages;
  std::map<const Image*, Place> places;
};

// Equal images share a place, and one that is too large for a page becomes a page of its own.
PackedAtlas pack(std::vector<const Image*> images);

}  // namespace kandoria::bake
