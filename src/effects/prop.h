#pragma once

#include "runtime/instance.h"

namespace kandoria {

// A picture that does nothing, for what cannot be in the backdrop because something passes behind
// it or because not every room has it.
class Prop final : public Instance {
 public:
  Prop(const Sprite& picture, int layer, TypeName type = "obj_decorado") : Instance(type) {
    sprite = &picture;
    depth = layer;
  }
};

}  // namespace kandoria
