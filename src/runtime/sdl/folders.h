#pragma once

#include <filesystem>

namespace kandoria::sdl {

// The baked assets: beside the program in a build tree, or in the share folder of its prefix.
// Throws std::runtime_error if they are in neither place.
std::filesystem::path find_assets();

// Where the user's settings live. It need not exist, if it could not be made.
std::filesystem::path user_folder();

}  // namespace kandoria::sdl
