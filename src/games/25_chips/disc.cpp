#include "games/25_chips/disc.h"

#include <utility>

#include "assets/25_chips.h"

namespace kandoria::chips {
namespace {

constexpr double kSinkStep = 0.1;
constexpr double kSunkScale = 0.5;

// The strongest flick starts at 22 units a frame, and slides 560 units in a little over 2 seconds.
constexpr double kMass = 0.18;
constexpr double kDrag = 0.038;
constexpr double kBounce = 0.6;

}  // namespace

BodySpec Disc::body() {
  return {.shape = Shape::circle(kRadius),
          .mass = kMass,
          .drag = kDrag,
          .friction = 0,
          .bounce = kBounce,
          .fixed_rotation = true};  // the faces stay upright
}

void Disc::clack() {
  if (std::exchange(sonar, false)) chip_.play(snd_fichaficha);
}

bool Disc::sink() {
  if (!caer) return false;
  chip_.set_scale(chip_.scale.x - kSinkStep);
  chip_.alpha -= kSinkStep;
  return at_most(chip_.scale.x, kSunkScale);
}

}  // namespace kandoria::chips
