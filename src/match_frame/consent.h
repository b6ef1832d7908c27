#pragma once

#include "state/actor.h"

namespace kandoria {

// Skips the consent screen if the privacy terms have been accepted before.
class ConsentController final : public Actor {
 public:
  ConsentController() : Actor("obj_controlador_pol") { persistent = true; }

 private:
  void created() override;
  void step() override;
};

class ConsentBox final : public Actor {
 public:
  ConsentBox();

 private:
  void pointer_pressed(Vec2 /*at*/) override { state().politica = !state().politica; }
  void step() override { frame = state().politica ? 1 : 0; }
};

class TermsLink final : public Actor {
 public:
  TermsLink();

 private:
  void pointer_pressed(Vec2 at) override;
};

// Stores what the box says, and goes on only if it is ticked.
class ConsentButton final : public Actor {
 public:
  ConsentButton();

 private:
  void created() override { listen_to(Key::kBack); }
  void key_pressed(Key /*key*/) override { engine().host().system.minimize(); }
  void pointer_released(Vec2 at) override;
  void step() override { frame = state().politica ? 1 : 0; }
};

}  // namespace kandoria
