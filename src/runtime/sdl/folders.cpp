/*
 * Finds the program's folders from SDL's base path and the environment, checking the disk for the
 * assets but not for the user's folder.
 */
#include "runtime/sdl/folders.h"

#include <optional>

#include "runtime/sdl/handles.h"

namespace kandoria::sdl {

namespace fs = std::filesystem;

namespace {

// The XDG rules ignore a value that is empty or relative.
std::optional<fs::path> absolute_path_in(const char* variable) {
  const char* const value = SDL_getenv(variable);
  // An empty value fails the second test, as its first character is the terminating null.
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return value;
}

}  // namespace

fs::path find_assets() {
  const fs::path program = own(SDL_GetBasePath(), "cannot find the program's folder").get();
  fs::path built = program / "assets";
  // From /usr/bin/ this gives /usr/share/kandoria/assets, by editing the text alone, without
  // following links.
  fs::path installed = (program / "../share/kandoria/assets").lexically_normal();
  if (is_directory(installed)) return installed;
  if (is_directory(built)) return built;
  throw std::runtime_error("no assets in " + built.string() + " or " + installed.string());
}

fs::path user_folder() {
  if (const auto data = absolute_path_in("XDG_DATA_HOME")) return *data / "kandoria";
  if (const auto home = absolute_path_in("HOME")) return *home / ".local/share/kandoria";
  return {};
}

}  // namespace kandoria::sdl
