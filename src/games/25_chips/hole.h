#pragma once

#include <utility>

#include "state/actor.h"

namespace kandoria::chips {

// A hole in the table, or the drop beyond one of its edges. A chip that touches it sinks.
class Hole final : public Actor {
 public:
  explicit Hole(Shape shape) : Actor("obj_huecoj21"), shape_(std::move(shape)) {}

 private:
  void created() override {
    depth = layer::kScenery;
    add_body({.kind = BodyKind::kStatic, .shape = std::move(shape_)});
  }

  Shape shape_;
};

}  // namespace kandoria::chips
