#pragma once

// What a knocked-out player leaves on the field.

#include "state/actor.h"

namespace kandoria::paintball {

// Topples over, and lies there.
class FallenShooter final : public Actor {
 public:
  FallenShooter() : Actor("obj_paint_muerto") {}

 private:
  void created() override;
  void animation_ended() override;
};

// Spins for a moment. Its frame is its owner's colour.
class Cap final : public Actor {
 public:
  Cap() : Actor("obj_gorrasola") {}

 private:
  void created() override;
};

}  // namespace kandoria::paintball
