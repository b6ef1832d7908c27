#pragma once

#include <memory>

#include "runtime/engine.h"

namespace kandoria::sdl {

// The game's window, speaker and files on this machine. Errors are std::runtime_error, with one
// line for the user.
class Desktop {
 public:
  explicit Desktop(bool fullscreen);
  ~Desktop();

  [[nodiscard]] Host host();

  // Runs the engine until the window is closed or the process is told to end.
  void run(Engine& engine);

 private:
  class Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace kandoria::sdl
