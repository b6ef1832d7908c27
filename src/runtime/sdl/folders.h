#pragma once

#include <filesystem>

namespace kandoria::sdl {

// The baked assets: beside the program in a build tree, or in the share folder of its prefix.
// Throws std::runtime_error if they are in neither place.
std::filesystem::path find_assets();

// Where the user's settings live, by the XDG rules: below $XDG_DATA_HOME, or below ~/.local/share
// where that is not an absolute path. It need not exist yet. Empty, for none, if HOME is not an
// absolute path either.
std::filesystem::path user_folder();

}  // namespace kandoria::sdl
