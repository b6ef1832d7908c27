/*
 * Answers the engine's questions and requests to the platform through SDL, and looks up addresses
 * without a scheme in the assets folder.
 */
#pragma once

#include <SDL.h>

#include <filesystem>
#include <utility>

#include "runtime/host.h"

namespace kandoria::sdl {

class DesktopSystem final : public System {
 public:
  DesktopSystem(SDL_Window* window, std::filesystem::path assets)
      : window_(window), assets_(std::move(assets)) {}

  [[nodiscard]] Platform platform() const override { return Platform::kDesktop; }
  [[nodiscard]] std::string language() const override;
  void minimize() override { SDL_MinimizeWindow(window_); }
  void open_url(std::string_view address) override;

 private:
  // Not owned, so the window must outlive this object.
  SDL_Window* window_;
  std::filesystem::path assets_;
};

}  // namespace kandoria::sdl
