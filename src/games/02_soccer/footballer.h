#pragma once

#include "games/kit/gait.h"
#include "games/kit/player.h"

namespace kandoria::soccer {

// Turns on the spot until its button is held, then runs. It kicks the ball by touching it.
class Footballer final : public Player {
 public:
  static constexpr double kRadius = 35;

  Footballer(Slot slot, Angle facing);

  [[nodiscard]] Angle front() const { return gait_.front(); }
  void return_to_start() { position = {xini, yini}; }

 private:
  void created() override;
  void held() override;
  void released() override { avanzando = false; }
  void step() override;
  void draw(Canvas& canvas) override;

  void turn_on_the_spot();
  void sound_footsteps();

  bool avanzando = false;  // the button is held
  bool puedesonarpaso = true;
  double xini = 0;
  double yini = 0;

  Gait gait_{*this, slot().even()};
};

}  // namespace kandoria::soccer
