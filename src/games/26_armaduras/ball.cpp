#include "games/26_armaduras/ball.h"

#include <limits>

#include "assets/26_armaduras.h"
#include "effects/animations.h"
#include "effects/sound_groups.h"
#include "games/26_armaduras/armour.h"

namespace kandoria::armaduras {
namespace {

constexpr double kBaseSpeedGrowth = 0.002;
constexpr double kFlameAnimation = 0.25;
// Less than a ball's reach across a strike box, so that no ball passes through one unturned.
constexpr double kProbeStride = 8;

}  // namespace

void BallSpeedController::step() { room().shared<BallSpeed>().velocidadbolas += kBaseSpeedGrowth; }

void Ball::created() {
  sprite = heading_ < 0 ? &spr_bolaj26 : &spr_bolaj26_2;
  animation_speed = kFlameAnimation;
  velocidad = room().shared<BallSpeed>().velocidadbolas + random().real(kSpeedOverBase);
  play(snd_escupebola);
  add_body({.shape = Shape::circle(kRadius), .top_speed = std::numeric_limits<double>::infinity()});
  senses<StrikeBox>().then(&Ball::fly_back);
  senses<Armour>().then(&Ball::burst);
}

// The speed grows without limit. So that it never skips over a strike box or an armour, a ball's
// last move ends where it meets one.
double Ball::free_flight() const {
  for (double way = kProbeStride; way < velocidad; way += kProbeStride) {
    const auto meets = [&](const Instance& other) {
      return overlaps(other, {way * heading_, 0}) && !overlaps(other);
    };
    if (room().find<StrikeBox>(meets) || room().find<Armour>(meets)) return way;
  }
  return velocidad;
}

void Ball::fly_back(const StrikeBox& box) {
  create<Ball>(position, -heading_, box.striker()).velocidad *= kStruckSpeedUp;
  create<GlowBurst>(position);
  remove();
}

void Ball::burst() {
  create<Explosion>(position);
  create<BloodMark>(position);
  play(kHitSounds);
  remove();
}

}  // namespace kandoria::armaduras
