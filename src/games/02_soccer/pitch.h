#pragma once

// The fixed things of the pitch. None has behaviour of its own.

#include <utility>

#include "state/actor.h"

namespace kandoria::soccer {

// Not a Wall: the ball tells the two apart.
class GoalPart : public Actor {
 protected:
  GoalPart(TypeName type, Shape shape) : Actor(type), shape_(std::move(shape)) {}

 private:
  void created() override { add_body({.kind = BodyKind::kStatic, .shape = std::move(shape_)}); }

  Shape shape_;
};

// The ball scores by touching it.
class GoalArea final : public GoalPart {
 public:
  explicit GoalArea(Shape shape) : GoalPart("obj_gol", std::move(shape)) {}
};

class GoalFrame final : public GoalPart {
 public:
  explicit GoalFrame(Shape shape) : GoalPart("obj_solido_arcos", std::move(shape)) {}
};

// Keeps the footballers out of the goal, and lets the ball through.
class GoalBarrier final : public GoalPart {
 public:
  explicit GoalBarrier(Shape shape) : GoalPart("obj_solido_arcos_players", std::move(shape)) {}
};

// While there is one, a goal is followed by a new ball.
class KickOffMarker final : public Actor {
 public:
  KickOffMarker() : Actor("obj_circulo_pixel") {}
};

}  // namespace kandoria::soccer
