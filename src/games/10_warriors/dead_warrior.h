#pragma once

#include "effects/sound_groups.h"
#include "games/10_warriors/obstacles.h"
#include "games/kit/dead_body.h"
#include "games/kit/player.h"
#include "games/kit/spin.h"

namespace kandoria::warriors {

// Is flung up and out towards its own side of the screen.
class DeadWarrior final : public DeadBody {
 public:
  explicit DeadWarrior(const Player& warrior)
      : DeadBody(warrior.slot().on_left() ? "obj_muerto1_j10" : "obj_muerto2_j10", warrior),
        inward_(warrior.slot().inward()) {}

 private:
  static constexpr Vec2 kImpulse{20, 8};  // outward and upward
  static constexpr double kTorque = 0.1;

  void created() override {
    // Without friction it cannot come to rest on a platform.
    add_body({.shape = Shape::circle(40),
              .mass = 2.4,
              .inertia = inertia_for(kTorque, 7_deg),
              .friction = 0,
              .bounce = 0.6});
    collides_with<Platform>();
    body().apply_impulse({-inward_ * kImpulse.x, -kImpulse.y});
    body().apply_torque(inward_ * kTorque);
    play(kScreamSounds);
  }

  double inward_;
};

}  // namespace kandoria::warriors
