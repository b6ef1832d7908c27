#pragma once

#include <filesystem>

namespace kandoria::bake {

// Writes a PNG of every frame in an asset folder and its tile, with names, origins and boxes.
void write_sheet(const std::filesystem::path& folder, const std::filesystem::path& png);

}  // namespace kandoria::bake
