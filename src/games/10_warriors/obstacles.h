#pragma once

#include "state/actor.h"

namespace kandoria::warriors {

// Hangs in the air, and the maces bounce off it.
class Block final : public Actor {
 public:
  Block() : Actor("obj_obst_cuad") {}

 private:
  void created() override;
};

// What a warrior stands on. Maces pass through it; dead bodies and pendulum balls do not.
class Platform final : public Actor {
 public:
  static constexpr Vec2 kSize{104, 32};

  Platform() : Actor("obj_platafwarr") {}

 private:
  void created() override;
};

}  // namespace kandoria::warriors
