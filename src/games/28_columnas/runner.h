#pragma once

#include "games/kit/player.h"

namespace kandoria::columnas {

// Runs to the right while its button is held. Any touch of a column sends it back to the start.
class Runner final : public Player {
 public:
  static constexpr double xini = 128;

  // All run along one line of ground. Each is drawn `lane` units below it, nearer the eye, so that
  // runners on the same spot do not hide each other.
  Runner(Slot slot, int lane);

 private:
  void created() override;
  void held() override;
  void released() override;
  void draw(Canvas& canvas) override;

  void sound_steps();
  void go_back();

  int lane_;

  Alarm steps_{*this, &Runner::sound_steps};
};

}  // namespace kandoria::columnas
