#pragma once

// The fixed things of the pitch. None has behaviour of its own.

#include <utility>

#include "games/kit/zone.h"

namespace kandoria::soccer {

// The ball scores by touching it.
class GoalArea final : public Zone {
 public:
  explicit GoalArea(Shape shape) : Zone("obj_gol", std::move(shape)) {}
};

// Not a Wall: the ball tells the two apart.
class GoalFrame final : public Zone {
 public:
  explicit GoalFrame(Shape shape) : Zone("obj_solido_arcos", std::move(shape)) {}
};

// Keeps the footballers out of the goal, and lets the ball through.
class GoalBarrier final : public Zone {
 public:
  explicit GoalBarrier(Shape shape) : Zone("obj_solido_arcos_players", std::move(shape)) {}
};

// While there is one, a goal is followed by a new ball.
class KickOffMarker final : public Actor {
 public:
  KickOffMarker() : Actor("obj_circulo_pixel") {}
};

}  // namespace kandoria::soccer
