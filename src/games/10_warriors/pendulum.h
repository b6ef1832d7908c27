#pragma once

#include "games/kit/cool_down.h"
#include "state/actor.h"

namespace kandoria::warriors {

// The fixed root of a pendulum, which hangs its chain and its ball when it is created.
class Pendulum final : public Actor {
 public:
  static constexpr double kLength = 490;  // to the middle of the ball

  Pendulum() : Actor("obj_eslabonvik_1") {}

 private:
  void created() override;
};

// Swings when a mace strikes it.
class Ball final : public Actor {
 public:
  Ball() : Actor("obj_obst_circ") {}

 private:
  void created() override;
  void draw(Canvas& canvas) override;
  void knock_on_ball();

  CoolDown puedosonar{*this};
};

}  // namespace kandoria::warriors
