#pragma once

// What rides on an island.

#include "state/actor.h"

namespace kandoria::golf {

class Fitting : public Actor {
 protected:
  Fitting(TypeName type, const Sprite& picture, Shape shape);
  void created() override;

 private:
  Shape shape_;
};

// A fitting that balls knock against.
class Obstacle : public Fitting {
 protected:
  using Fitting::Fitting;
};

class LeftCorner final : public Obstacle {
 public:
  LeftCorner();
};

class SideBlock final : public Obstacle {
 public:
  SideBlock();
};

// Balls pass through it.
class RightCorner final : public Fitting {
 public:
  RightCorner();
};

// Outlasts its island, and then falls out of the room.
class Hole final : public Fitting {
 public:
  Hole();

  bool entro = false;  // a ball has scored in it

 private:
  void outside_room() override { remove(); }
  void draw(Canvas& canvas) override;
};

}  // namespace kandoria::golf
