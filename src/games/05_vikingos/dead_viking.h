/*
 * Gives a dead viking's body an upward kick, a spin to one side or the other and a scream, then
 * leaves it to the physics.
 */
#pragma once

#include "effects/sound_groups.h"
#include "games/kit/dead_body.h"
#include "games/kit/spin.h"

namespace kandoria::vikingos {

// Hops off its platform and falls into the lava.
class DeadViking final : public DeadBody {
 public:
  DeadViking(TypeName type, const Instance& viking) : DeadBody(type, viking) {}

 private:
  static constexpr double kHopImpulse = 0.2;
  static constexpr double kHopSpeed = 8;
  static constexpr double kTorque = 0.1;

  void created() override {
    // The mass is derived from the hop: an impulse of 0.2 on a mass of 0.025 gives 8 units a
    // frame.
    add_body({.mass = kHopImpulse / kHopSpeed, .inertia = inertia_for(kTorque, 6_deg)});
    body().apply_impulse({0, -kHopImpulse});
    tumble_either_way(*this, kTorque);
    play(kScreamSounds);
  }
};

}  // namespace kandoria::vikingos
