/*
 * Runs the game in a desktop window. Each round of the loop passes the waiting events to the
 * engine's input, plays the frames that the pacer says are due, and sleeps until the next. While
 * the window is minimized the loop goes on, but no frame is run or drawn.
 */
#include "runtime/sdl/desktop.h"

#include <thread>

#include "runtime/sdl/desktop_system.h"
#include "runtime/sdl/events.h"
#include "runtime/sdl/folders.h"
#include "runtime/sdl/mixer.h"
#include "runtime/sdl/pacer.h"
#include "runtime/sdl/renderer.h"
#include "runtime/sdl/window.h"
#include "runtime/storage.h"

namespace kandoria::sdl {

using Clock = std::chrono::steady_clock;

class Desktop::Parts {
 public:
  explicit Parts(bool fullscreen) : window_(fullscreen, assets_ / "kandoria.svg") {}

  Host host() { return {system_, advertising_, mixer_, storage_}; }

  void run(Engine& engine) {
    SDL_ShowWindow(window_.get());
    Pacer pacer(Clock::now());
    while (take_events(engine)) {
      // Taken in the background too, where the count is simply dropped.
      const int frames = pacer.take_frames(Clock::now());
      if (!in_background_) play(engine, frames);
      std::this_thread::sleep_until(pacer.next_frame());
    }
    engine.suspend();
  }

 private:
  // False once the app is to end. SDL reports SIGINT and SIGTERM as it does a closed window.
  bool take_events(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      if (event.type == SDL_QUIT) return false;
      translate(event, window_.size(), engine.input());
    }
    // Acts on the change alone, so the engine is suspended once for each time the window is
    // minimized.
    if (window_.minimized() != in_background_) {
      in_background_ = !in_background_;
      mixer_.set_paused(in_background_);
      if (in_background_) engine.suspend();
    }
    return true;
  }

  // Draws once however many frames were due: after a delay of three, all three run but just the
  // last picture is shown.
  void play(Engine& engine, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      mixer_.begin_frame();
      engine.run_frame();
    }
    renderer_.draw(engine.picture());
    renderer_.present();
  }

  // Members are built in this order and destroyed in reverse. The window needs the assets folder,
  // and the renderer and the system need the window.
  std::filesystem::path assets_ = find_assets();
  Window window_;
  Renderer renderer_{window_.get(), assets_};
  Mixer mixer_{assets_};
  DesktopSystem system_{window_.get(), assets_};
  Advertising advertising_;
  FolderStorage storage_{user_folder()};
  bool in_background_ = false;
};

Desktop::Desktop(bool fullscreen) : parts_(std::make_unique<Parts>(fullscreen)) {}

// Defined here because unique_ptr can delete Parts only where the class is complete.
Desktop::~Desktop() = default;

Host Desktop::host() { return parts_->host(); }

void Desktop::run(Engine& engine) { parts_->run(engine); }

}  // namespace kandoria::sdl
