#pragma once

#include "state/actor.h"

namespace kandoria {

// A picture with words in it: frame 1 is Spanish, and frame 0 serves every other language.
class Translated : public Actor {
 public:
  Translated(TypeName type, const Sprite& picture) : Actor(type) { sprite = &picture; }

 private:
  void created() final { translate(); }
  void step() final { translate(); }

  void translate() { frame = state().idioma == Language::kSpanish ? 1 : 0; }
};

class RateButton final : public Translated {
 public:
  RateButton();

 private:
  void pointer_pressed(Vec2 at) override;
};

class DeclineButton final : public Actor {
 public:
  DeclineButton();

 private:
  void pointer_pressed(Vec2 at) override;
};

}  // namespace kandoria
