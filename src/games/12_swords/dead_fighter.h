#pragma once

#include "effects/sound_groups.h"
#include "games/kit/dead_body.h"
#include "games/kit/spin.h"

namespace kandoria::swords {

// Falls through the ground, spinning.
class DeadFighter final : public DeadBody {
 public:
  explicit DeadFighter(const Instance& fighter) : DeadBody("obj_muertoj12", fighter) {}

 private:
  static constexpr double kTorque = 50;
  static constexpr double kGravityScale = 3;  // the room's own gravity is gentle, for the swords

  void created() override {
    add_body({.inertia = inertia_for(kTorque, 7_deg), .gravity_scale = kGravityScale});
    tumble_either_way(*this, kTorque);
    play(kHitSounds);
  }
};

}  // namespace kandoria::swords
