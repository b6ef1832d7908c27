#pragma once

#include "state/actor.h"

namespace kandoria::swords {

// Whirls through the ground and through other swords. Only the buttons turn it aside.
class Sword final : public Actor {
 public:
  static constexpr double kSpeed = 13;  // slow enough to be walked away from

  Sword(Slot slot, Angle aim);

  [[nodiscard]] Slot slot() const { return slot_; }

 private:
  void created() override;
  void step() override;
  void outside_room() override { remove(); }

  Slot slot_;
  Angle aim_;
};

}  // namespace kandoria::swords
