#pragma once

#include "state/actor.h"

namespace kandoria::aviones {

// Flies straight, and hurts every plane but its firer. The sixth slot's also sounds and sparks.
class Bullet final : public Actor {
 public:
  static constexpr double kImpulse = 300;

  explicit Bullet(Slot firer);

  [[nodiscard]] Slot firer() const { return firer_; }

 private:
  void created() override;
  void step() override;
  void outside_room() override { remove(); }

  [[nodiscard]] bool tracer() const { return firer_ == Slot{6}; }

  Slot firer_;
};

// Belongs to nobody, and hurts any plane.
class RingBullet final : public Actor {
 public:
  static constexpr double kImpulse = 600;

  RingBullet() : Actor("obj_balacirc_j11") {}

 private:
  void created() override;
  void outside_room() override { remove(); }
};

}  // namespace kandoria::aviones
