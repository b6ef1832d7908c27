#pragma once

#include "state/actor.h"

namespace kandoria::aviones {

// Carries a plane at the start, and drops away once no plane is near it.
class StartPlatform final : public Actor {
 public:
  static constexpr Vec2 kSize{120, 18};

  StartPlatform() : Actor("obj_platafor_aviones") {}

 private:
  void created() override;
  void step() override;

  bool empezo = false;
  Alarm start_{*this, [this] { empezo = true; }};
};

// Falls through everything.
class FallingPlatform final : public Actor {
 public:
  FallingPlatform() : Actor("obj_platafor_aviones_cae") {}

 private:
  void created() override;
  void outside_room() override { remove(); }
};

}  // namespace kandoria::aviones
