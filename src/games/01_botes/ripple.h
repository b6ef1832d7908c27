/*
 * A decal that starts small, grows to full size and fades a little on every step, so the fading
 * goes on after the growth has stopped.
 */
#pragma once

#include "assets/01_botes.h"
#include "state/actor.h"

namespace kandoria::botes {

// A ring that spreads on the water and fades.
class Ripple final : public Actor {
 public:
  Ripple() : Actor("obj_circuloefecto") {}

 private:
  static constexpr double kStartScale = 0.1;
  static constexpr double kGrowth = 0.05;
  static constexpr double kFade = 0.03;

  void created() override {
    sprite = &spr_circuloefecto;
    depth = layer::kDecals;
    set_scale(kStartScale);
  }

  void step() override {
    // From 0.1, 18 steps of 0.05 reach full size.
    if (!at_least(scale.x, 1)) set_scale(scale.x + kGrowth);
    fade_out(kFade);
  }
};

}  // namespace kandoria::botes
