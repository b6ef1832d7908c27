#pragma once

#include "state/actor.h"

namespace kandoria {

// Stays in its place on the screen while the menu scrolls.
class Fixture : public Actor {
 public:
  Fixture(TypeName type, const Sprite& picture) : Actor(type) { sprite = &picture; }

 protected:
  void draw_on_screen(Canvas& canvas) override { draw_self(canvas); }

 private:
  void draw(Canvas& /*canvas*/) final {}
};

}  // namespace kandoria
