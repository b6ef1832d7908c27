/*
 * Each mark picks its sprite, the decal layer and some random variation once, on creation, and has
 * no step of its own.
 */
#include "effects/decals.h"

#include "assets/effects.h"

namespace kandoria {

void BloodSplash::created() {
  sprite = &spr_sangre_fx;
  depth = layer::kDecals;
  animation_speed = 0.2;
}

void BloodSplash::animation_ended() {
  // Stopping the animation keeps the frame chosen next on show for good.
  animation_speed = 0;
  frame = random().whole(3, 5);
}

void BloodStain::created() {
  sprite = &spr_sangre_suelo;
  depth = layer::kDecals;
  angle = random().angle();
  scale = {random().real(0.8, 1.2), random().real(0.8, 1.2)};
}

void DebrisDecal::created() {
  sprite = &spr_rotura;
  depth = layer::kDecals;
  scale = {random().real(0.9, 1.1), random().real(0.9, 1.1)};
  angle.degrees = random().whole(0, 360);
}

}  // namespace kandoria
