/*
 * Sets up the body and the cap that a shooter creates when it is removed. The body plays its fall
 * once and freezes, while the cap is spun by a torque and slowed by drag.
 */
#include "games/16_paintball/remains.h"

#include "assets/16_paintball.h"
#include "effects/animations.h"
#include "games/kit/spin.h"

namespace kandoria::paintball {
namespace {

constexpr int kLyingFrame = 5;
constexpr double kCapTorque = 1;

}  // namespace

void FallenShooter::created() {
  sprite = &spr_paint_muerto;
  // Lower depths are drawn in front, so the body covers the decals and the cap covers the body.
  depth = layer::kDecals - 1;
  animation_speed = 0.15;
  create<BloodMark>(position);
}

void FallenShooter::animation_ended() {
  animation_speed = 0;
  frame = kLyingFrame;
}

void Cap::created() {
  sprite = &spr_gorrasola;
  depth = layer::kDecals - 2;
  add_body({.inertia = inertia_for(kCapTorque, 19_deg), .spin_drag = 0.03});
  tumble_either_way(*this, kCapTorque);
}

}  // namespace kandoria::paintball
