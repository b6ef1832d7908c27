#pragma once

#include "state/actor.h"

namespace kandoria::paintball {

class Bush;
class Shooter;

// Wears its owner's colour, but costs a point to any player that it touches.
class Ball final : public Actor {
 public:
  static constexpr double kImpulse = 15;

  explicit Ball(Slot owner);

 private:
  void created() override;
  void removed() override;
  void step() override;

  void bounce(const Sound& sound);
  void meet_ball();
  void stop_in(Bush& bush);
  void hit(Shooter& player);

  Slot owner_;
  int golpes = 0;  // frames of contact with what it bounces on
};

}  // namespace kandoria::paintball
