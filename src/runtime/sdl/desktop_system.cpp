#include "runtime/sdl/desktop_system.h"

#include <iostream>

#include "runtime/sdl/handles.h"

namespace kandoria::sdl {

std::string DesktopSystem::language() const {
  const Owned<SDL_Locale> locales(SDL_GetPreferredLocales());
  return locales && locales->language != nullptr ? locales->language : "";
}

// SDL hands the address to the desktop's opener as one argument, with no shell in between.
void DesktopSystem::open_url(std::string_view address) {
  const bool has_scheme = address.find(':') != std::string_view::npos;
  const std::string target = has_scheme ? std::string(address) : (assets_ / address).string();
  if (SDL_OpenURL(target.c_str()) != 0) {
    std::cerr << "kandoria: cannot open " << target << ": " << SDL_GetError() << '\n';
  }
}

}  // namespace kandoria::sdl
