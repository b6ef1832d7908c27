#include "games/24_box/fallen_boxer.h"

#include "assets/effects.h"
#include "effects/decals.h"
#include "games/24_box/boxer.h"

namespace kandoria::box {
namespace {

constexpr double kAnimationSpeed = 0.1;
constexpr int kLyingPose = 2;
constexpr Vec2 kSplashOffset{0, 32};

}  // namespace

void FallenBoxer::created() {
  animation_speed = kAnimationSpeed;
  // A boxer can shove it aside, and even under the ropes, so it never walls him off.
  add_body({.shape = Shape::circle(26), .mass = 0.06, .drag = 0.3, .fixed_rotation = true});
  collides_with<Boxer>();
  create<BloodSplash>(position + kSplashOffset);
  play(snd_oh);
}

void FallenBoxer::animation_ended() {
  animation_speed = 0;
  frame = kLyingPose;
}

}  // namespace kandoria::box
