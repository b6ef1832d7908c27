#pragma once

#include "games/kit/player.h"

namespace kandoria::soccer {

// Turns on the spot until its button is held, then runs. It kicks the ball by touching it.
class Footballer final : public Player {
 public:
  static constexpr double kRadius = 30;

  Footballer(Slot slot, Angle facing);

  [[nodiscard]] Angle front() const;
  void return_to_start() { position = {xini, yini}; }

 private:
  void created() override;
  void held() override;
  void released() override { avanzando = false; }
  void step() override;
  void draw(Canvas& canvas) override;

  void turn_on_the_spot();
  void run();
  void sound_footsteps();

  bool avanzando = false;  // the button is held
  bool puedesonarpaso = true;
  double xini = 0;
  double yini = 0;
};

}  // namespace kandoria::soccer
