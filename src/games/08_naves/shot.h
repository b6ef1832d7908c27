#pragma once

#include "state/actor.h"

namespace kandoria::naves {

class Ship;

// Costs the first ship it touches a point, its own firer too, and knocks it away. It bounces off
// the buttons.
class Shot final : public Actor {
 public:
  static constexpr double kImpulse = 600;

  explicit Shot(Slot firer);

 private:
  void created() override;
  void removed() override;
  void step() override { angle = direction(velocity); }
  void outside_room() override { remove(); }

  void hit(Ship& ship);
  void ricochet();

  Slot firer_;

  Alarm show_{*this, [this] { visible = true; }};
};

}  // namespace kandoria::naves
