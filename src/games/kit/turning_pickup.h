#pragma once

#include <utility>

#include "state/actor.h"

namespace kandoria {

// Hangs where it is put and turns, by so many clockwise degrees a frame.
class TurningPickup : public Actor {
 protected:
  TurningPickup(TypeName type, const Sprite& picture, Shape shape, double turn)
      : Actor(type), shape_(std::move(shape)), turn_(turn) {
    sprite = &picture;
    solid = true;
  }

  // Every override calls these.
  void created() override { add_body({.kind = BodyKind::kKinematic, .shape = std::move(shape_)}); }
  void step() override { body().rotate(turn_); }

 private:
  Shape shape_;
  double turn_;
};

}  // namespace kandoria
