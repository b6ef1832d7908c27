#pragma once

#include "state/actor.h"

namespace kandoria::armaduras {

struct BallSpeed {
  double velocidadbolas = 6;  // the base speed of new balls
};

// Raises the base speed for as long as the room lasts.
class BallSpeedController final : public Actor {
 public:
  BallSpeedController() : Actor("obj_controladorj26") {}

 private:
  void step() override;
};

// Flies level until it breaks on an armour, or a strike swaps it for a faster one going back.
class Ball final : public Actor {
 public:
  // The heading is -1 for left and 1 for right.
  explicit Ball(double heading)
      : Actor(heading < 0 ? "obj_bolaj26" : "obj_bolaj26_2"), heading_(heading) {}

 private:
  void created() override;
  void step() override { velocity.x = free_flight() * heading_; }
  void outside_room() override { remove(); }

  [[nodiscard]] double free_flight() const;
  void fly_back();
  void burst();

  double heading_;
  double velocidad = 0;
};

}  // namespace kandoria::armaduras
