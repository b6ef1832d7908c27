#pragma once

#include "effects/solids.h"
#include "state/actor.h"

namespace kandoria::spring {

// Enough for an agent to stop where it lands.
inline constexpr Surface kGrip{.friction = 1};

// The pull of a course of one lane. The rooms of two lanes pull harder, so that every hop is lower.
inline constexpr Vec2 kGravity{0, 0.3};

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
  explicit ExitDoor(const Sprite& picture);

  const int puntaje = 5;
};

}  // namespace kandoria::spring
