#pragma once

#include <filesystem>

namespace kandoria::bake {

struct Destination {
  std::filesystem::path assets;   // gets a folder of pages and sounds
  std::filesystem::path headers;  // gets a header of the same name
};

// Bakes the art and the sounds of one asset folder.
void bake_folder(const std::filesystem::path& folder, const Destination& to);

// Bakes the menu tiles of all the folders in `assets`, under the name "tiles".
void bake_tiles(const std::filesystem::path& assets, const Destination& to);

}  // namespace kandoria::bake
