#pragma once

#include "state/actor.h"

namespace kandoria {

inline constexpr double kPressedScale = 0.9;

// Shrinks and clicks under a finger, and acts when the finger lifts on it.
class PushButton : public Actor {
 protected:
  PushButton(TypeName type, const Sprite& picture) : Actor(type) { sprite = &picture; }

 private:
  virtual void act() = 0;

  void pointer_pressed(Vec2 at) override;
  void pointer_left() override { set_scale(1); }
  void pointer_released(Vec2 at) override;
};

}  // namespace kandoria
