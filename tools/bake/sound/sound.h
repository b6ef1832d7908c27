#pragma once

#include <filesystem>

namespace kandoria::bake {

// Renders a recipe (docs/sound.md) to a WAV file and returns its length in seconds.
// Throws std::runtime_error, naming the file and the line at fault.
double bake_sound(const std::filesystem::path& recipe, const std::filesystem::path& wav);

}  // namespace kandoria::bake
