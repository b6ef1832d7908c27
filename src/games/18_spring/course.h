#pragma once

#include "effects/solids.h"
#include "state/actor.h"

namespace kandoria::spring {

// Enough for an agent to stop where it lands.
inline constexpr Surface kGrip{.friction = 1};

// The cave's pull: strong enough that a strong hop from the upper of its two lanes keeps a figure
// on the screen.
inline constexpr Vec2 kGravity{0, 0.375};

// Gives its value to the agents that touch it. Its position is the middle of its top.
class Platform final : public Actor {
 public:
  Platform(const Sprite& picture, int value);

  const int puntaje;

 private:
  void created() override;
};

class ExitDoor final : public Actor {
 public:
  ExitDoor();

  const int puntaje = 5;
};

}  // namespace kandoria::spring
