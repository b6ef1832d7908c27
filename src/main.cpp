/*
 * Reads the command line, then builds the desktop and the engine and hands control to the
 * desktop's loop until it returns. The exit code is 0 after a normal run, help or version, 2 for
 * an unknown option, and 1 when a std::exception ends the run.
 */
#include <exception>
#include <iostream>
#include <random>
#include <span>
#include <string_view>

#include "rooms/catalogue.h"
#include "runtime/engine.h"
#include "runtime/sdl/desktop.h"

namespace {

constexpr std::string_view kHelp = R"(Usage: kandoria [--fullscreen]

28 one-button games for two to six people around one screen.
Play by touch, or with the keys F1 to F6. Backspace leads back to the menu.

  --fullscreen  fill the display instead of opening a window
  --help        show this text
  --version     show the version
)";

constexpr int kBadUsage = 2;

void play(bool fullscreen) {
  kandoria::sdl::Desktop desktop(fullscreen);
  // The engine works on the host that the desktop supplies, so the desktop is declared first and
  // is destroyed last.
  kandoria::Engine engine(kandoria::all_rooms(), desktop.host(), std::random_device{}());
  desktop.run(engine);
}

}  // namespace

int main(int argc, char** argv) try {
  bool fullscreen = false;
  // Options take effect in order: --help returns at once, and an unknown option after it goes
  // unnoticed.
  for (const std::string_view option : std::span(argv, argc).subspan(1)) {
    if (option == "--fullscreen") {
      fullscreen = true;
    } else if (option == "--help") {
      std::cout << kHelp;
      return 0;
    } else if (option == "--version") {
      std::cout << "Kandoria " << KANDORIA_VERSION << '\n';
      return 0;
    } else {
      std::cerr << "kandoria: unknown option " << option << " (try --help)\n";
      return kBadUsage;
    }
  }
  play(fullscreen);
} catch (const std::exception& error) {
  std::cerr << "kandoria: " << error.what() << '\n';
  return 1;
}
