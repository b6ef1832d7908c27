#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "playtest/session.h"

namespace kandoria {

inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(Angle angle, std::ostream* out) { *out << angle.degrees << " degrees"; }

// The whole app, with the gestures and questions that tests need.
class App : public playtest::Session {
 public:
  using Session::Session;

  // The next frame sees these.
  void down(int slot) { input().key_down(Slot{slot}.key()); }
  void up(int slot) { input().key_up(Slot{slot}.key()); }

  // Each runs the frames with the key down, and then the one that sees it released.
  void hold(int slot, int frames) { hold(Slot{slot}.key(), frames); }
  void hold(Key key, int frames) {
    input().key_down(key);
    step(frames);
    input().key_up(key);
    step();
  }
  void tap(int slot) { hold(slot, 1); }
  void tap(Key key) { hold(key, 1); }
  void tap(Vec2 on_screen) {
    input().finger_down(0, on_screen);
    input().finger_up(0);
    step(2);
  }

  // Runs frames until the condition holds, and says whether it came to that.
  template <class Condition>
  [[nodiscard]] bool step_until(Condition condition, int most_frames = 600) {
    for (int i = 0; i < most_frames && !condition(); ++i) step();
    return condition();
  }

  [[nodiscard]] int& score(int slot) { return state().puntajeparcial[Slot{slot}]; }
  [[nodiscard]] bool knocked_out(int slot) { return state().perdio[Slot{slot}]; }
  [[nodiscard]] int winner() { return state().gano; }

  template <class T>
  [[nodiscard]] T& player(int slot) {
    return required(player_in<T>(room(), Slot{slot}));
  }
  template <class T>
  [[nodiscard]] T& newest() {
    return required(room().newest<T>());
  }
  template <class T>
  [[nodiscard]] int count() {
    return room().count<T>();
  }
  [[nodiscard]] int count(TypeName type) {
    return static_cast<int>(std::ranges::count(room().all<Instance>(), type, &Instance::type));
  }

  // How often the sound has started since the recorder was last cleared.
  [[nodiscard]] int heard(const Sound& sound) {
    return static_cast<int>(std::ranges::count(recorder().sounds, sound.name));
  }

 private:
  template <class T>
  static T& required(T* instance) {
    if (instance == nullptr) throw std::logic_error("the room has no such instance");
    return *instance;
  }
};

// The app in a game's room, before its first frame.
class Match : public App {
 public:
  Match(int game_number, int players, const playtest::SessionOptions& options = {}) : App(options) {
    run_to_menu();
    play(game_number, players);
    recorder().clear();
  }
};

}  // namespace kandoria
