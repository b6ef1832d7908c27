#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "playtest/pilot.h"
#include "playtest/recorder.h"
#include "runtime/engine.h"
#include "state/shared_state.h"

namespace kandoria::playtest {

// A match that has no winner by then has stalled.
inline constexpr int kLongestMatch = 36'000;

struct SessionOptions {
  std::uint64_t seed = 1;
  Storage* storage = nullptr;  // without one, the files are the run's own and consent is given
  Platform platform = Platform::kDesktop;
  std::string language = "en";
};

// One headless run of the whole app, from its first room.
class Session {
 public:
  explicit Session(const SessionOptions& options = {});

  [[nodiscard]] Engine& engine() { return engine_; }
  [[nodiscard]] Room& room() { return engine_.room(); }
  [[nodiscard]] Input& input() { return engine_.input(); }
  [[nodiscard]] SharedState& state() { return engine_.shared<SharedState>(); }
  [[nodiscard]] Recorder& recorder() { return recorder_; }

  void step(int frames = 1);

  [[nodiscard]] bool menu_reached() const { return menu_reached_; }
  // Runs the start-up frames. Consent must be given already.
  void run_to_menu();

  // Enters a game's room with no frame run, once the menu has been reached.
  void play(int game_number, int players);

  // These slots are played by a pilot while a game is on, and the others are not. The temper is
  // the blind pilot's.
  void set_pilots(std::span<const Slot> slots, PilotKind kind = PilotKind::kGame,
                  Temper temper = Temper::kHolds);

 private:
  void seat_pilots();
  void operate_pilots();

  Recorder recorder_;
  std::unique_ptr<Storage> own_storage_;
  Engine engine_;
  bool menu_reached_ = false;

  Random pilot_seeds_;
  PerSlot<bool> piloted_;
  PilotKind pilot_kind_ = PilotKind::kGame;
  Temper temper_ = Temper::kHolds;
  PerSlot<std::unique_ptr<Pilot>> pilots_;
  std::int64_t pilots_visit_ = 0;
};

}  // namespace kandoria::playtest
