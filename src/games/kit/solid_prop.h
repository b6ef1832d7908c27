#pragma once

#include <utility>

#include "state/actor.h"

namespace kandoria {

// A solid thing with a picture of its own, which stays where it is put.
class SolidProp : public Actor {
 protected:
  SolidProp(TypeName type, const Sprite& picture, Shape shape)
      : Actor(type), shape_(std::move(shape)) {
    sprite = &picture;
    depth = 1;  // behind what moves
  }

  // Every override calls this first.
  void created() override { add_body({.kind = BodyKind::kStatic, .shape = std::move(shape_)}); }

 private:
  Shape shape_;
};

}  // namespace kandoria
