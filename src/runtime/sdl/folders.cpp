#include "runtime/sdl/folders.h"

#include "runtime/sdl/handles.h"

namespace kandoria::sdl {

namespace fs = std::filesystem;

fs::path find_assets() {
  const fs::path program = own(SDL_GetBasePath(), "cannot find the program's folder").get();
  fs::path built = program / "assets";
  fs::path installed = (program / "../share/kandoria/assets").lexically_normal();
  if (is_directory(installed)) return installed;
  if (is_directory(built)) return built;
  throw std::runtime_error("no assets in " + built.string() + " or " + installed.string());
}

fs::path user_folder() {
  const Owned<char> folder(SDL_GetPrefPath(nullptr, "kandoria"));
  // Nothing can lie below a device, so there every read finds nothing and every write is reported.
  return folder ? folder.get() : "/dev/null/kandoria";
}

}  // namespace kandoria::sdl
