/*
 * Provides animals that stand as scenery and do nothing but animate. The horse keeps one fixed
 * pace, while the cow and the hen share Grazer, which starts each on a random frame from 0 to 3
 * and changes its pace in every step.
 */
#pragma once

#include "assets/21_aviones.h"
#include "state/actor.h"

namespace kandoria::aviones {

class Horse final : public Actor {
 public:
  Horse() : Actor("obj_horse") {}

 private:
  void created() override {
    sprite = &spr_horse;
    depth = layer::kScenery;
    animation_speed = 0.15;
  }
};

// Feeds at an uneven pace, out of step with the others.
class Grazer : public Actor {
 protected:
  Grazer(TypeName type, const Sprite& picture) : Actor(type) { sprite = &picture; }

 private:
  void created() override {
    depth = layer::kScenery;
    frame = random().whole(0, 3);
  }
  // The pace averages about 0.06, so a picture lasts some 17 steps.
  void step() override { animation_speed = random().real(0.04, 0.08); }
};

class Cow final : public Grazer {
 public:
  Cow() : Grazer("obj_vaca", spr_vaca) {}
};

class Hen final : public Grazer {
 public:
  Hen() : Grazer("obj_gallina", spr_gallina) {}
};

}  // namespace kandoria::aviones
