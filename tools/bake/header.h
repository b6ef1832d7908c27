#pragma once

#include <string>
#include <vector>

#include "bake/art.h"
#include "bake/atlas.h"

namespace kandoria::bake {

struct BakedSound {
  std::string name;
  double seconds = 0;
};

// Files are named relative to the baked assets' folder.
std::string page_file(const std::string& folder, std::size_t page);
std::string sound_file(const std::string& folder, const std::string& name);

// The C++ header that describes a folder's assets in the types of "runtime/assets.h".
std::string header_text(const std::string& folder, const Art& art, const PackedAtlas& atlas,
                        const std::vector<BakedSound>& sounds);

}  // namespace kandoria::bake
