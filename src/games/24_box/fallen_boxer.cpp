#include "games/24_box/fallen_boxer.h"

#include "assets/effects.h"
#include "effects/decals.h"
#include "games/24_box/boxer.h"

namespace kandoria::box {
namespace {

constexpr double kAnimationSpeed = 0.1;
constexpr int kLyingPose = 2;
constexpr Vec2 kSplashOffset{0, 32};

// A boxer can shove it aside, and even under the ropes, so it never walls him off.
constexpr double kMass = 0.06;
constexpr double kDrag = 0.3;

// No side lies along or square to a boxer's aim, which turns in steps of 5 degrees. So two who
// press on it from opposite sides find no grip, and squeeze it out from between them.
Shape wedge() { return Shape::polygon({{-40, 18}, {-4, -21}, {40, 28}}); }

}  // namespace

void FallenBoxer::created() {
  animation_speed = kAnimationSpeed;
  add_body({.shape = wedge(), .mass = kMass, .drag = kDrag, .friction = 0, .fixed_rotation = true});
  collides_with<Boxer>();
  create<BloodSplash>(position + kSplashOffset);
  play(snd_oh);
}

void FallenBoxer::animation_ended() {
  animation_speed = 0;
  frame = kLyingPose;
}

}  // namespace kandoria::box
