#pragma once

#include "state/actor.h"

namespace kandoria::ninja {

inline constexpr double kBreakingDamage = 70;

struct Contest {
  PerSlot<double> dano_39;  // the damage to each board
  bool juego39 = true;      // no board is broken yet
};

// Turns damage into score lights, and gives the match to the first to break a board.
class Referee final : public Actor {
 public:
  Referee() : Actor("obj_controlador_juego19") {}

  [[nodiscard]] bool decided() const { return ganoalguien; }

 private:
  void step() override;

  [[nodiscard]] Contest& contest() const { return room().shared<Contest>(); }
  void show_progress(Slot slot);
  void decide_for(Slot slot);

  bool ganoalguien = false;
  Slot winner_;
  Alarm award_{*this, [this] { state().puntajeparcial[winner_] = kWinningScore; }};
};

}  // namespace kandoria::ninja
