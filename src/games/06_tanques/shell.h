#pragma once

#include "state/actor.h"

namespace kandoria::tanques {

class Barrel;
class Bush;
class Tank;

// Belongs to nobody: it bounces a few times, and costs a point to any tank that it touches. The
// ledger still books its firer.
class Shell final : public Actor {
 public:
  static constexpr double kImpulse = 600;
  static constexpr double kRadius = 8;

  Shell(Angle heading, Slot firer) : Actor("obj_proyectilj7"), firer_(firer) { angle = heading; }

 private:
  void created() override;
  void removed() override;
  void step() override;
  void outside_room() override { remove(); }

  void smoke();
  void bounce(const Sound& sound);
  void stop_in(Bush& bush);
  void set_off(Barrel& barrel);
  void hit(Tank& tank);

  Slot firer_;
  int golpes = 0;  // frames of contact with what it bounces on
  Vec2 previous_position_;
  Alarm smoke_{*this, &Shell::smoke};
};

}  // namespace kandoria::tanques
