#pragma once

#include "games/kit/contender.h"
#include "games/kit/cool_down.h"
#include "games/kit/hit_blink.h"

namespace kandoria::dig {

class Ball;

// Stands in a pit under its own ball, and ducks for half a second at a press.
class Mole final : public Contender {
 public:
  static constexpr double kSoles = 58;  // below its position

  explicit Mole(Slot slot);

  [[nodiscard]] bool ducking() const { return agachado; }

 private:
  void created() override;
  void removed() override;
  void pressed() override;
  void step() override;
  void animation_ended() override;
  void draw(Canvas& canvas) override;

  void stand_up();
  void hit_by(Ball& ball);
  void flatten();

  bool agachado = false;  // it is ducking

  HitBlink blink_{*this};
  Alarm stand_up_{*this, &Mole::stand_up};
  CoolDown puedoagacharme{*this};  // from one duck to the next
};

}  // namespace kandoria::dig
