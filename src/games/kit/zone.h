#pragma once

#include <utility>

#include "state/actor.h"

namespace kandoria {

// A fixed shape with no behaviour of its own: a goal, a sensor, a marker. What touching it means is
// up to whoever declares the contact.
class Zone : public Actor {
 public:
  Zone(TypeName type, Shape shape) : Actor(type), shape_(std::move(shape)) {}
  Zone(TypeName type, Vec2 size) : Zone(type, Shape::box(size.x, size.y)) {}

 protected:
  // Every override calls this first.
  void created() override { add_body({.kind = BodyKind::kStatic, .shape = std::move(shape_)}); }

 private:
  Shape shape_;
};

}  // namespace kandoria
