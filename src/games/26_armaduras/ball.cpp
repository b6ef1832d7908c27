#include "games/26_armaduras/ball.h"

#include "assets/26_armaduras.h"
#include "effects/animations.h"
#include "effects/sound_groups.h"
#include "games/26_armaduras/armour.h"

namespace kandoria::armaduras {
namespace {

constexpr double kFirstBaseSpeed = 6;
constexpr double kBaseSpeedGrowth = 0.002;
constexpr Range kSpeedOverBase{2, 4};
constexpr double kRadius = 15;
constexpr double kTopSpeed = 45;  // any faster, and it could skip over a strike box

}  // namespace

void BallSpeedController::created() {
  engine().shared<BallSpeed>().velocidadbolas = kFirstBaseSpeed;
}

void BallSpeedController::step() {
  engine().shared<BallSpeed>().velocidadbolas += kBaseSpeedGrowth;
}

void Ball::created() {
  sprite = heading_ < 0 ? &spr_bolaj26 : &spr_bolaj26_2;
  animation_speed = 0.25;
  velocidad = engine().shared<BallSpeed>().velocidadbolas + random().real(kSpeedOverBase);
  play(snd_escupebola);
  add_body({.shape = Shape::circle(kRadius), .top_speed = kTopSpeed});
  senses<StrikeBox>().then(&Ball::fly_back);
  senses<Armour>().then(&Ball::burst);
}

void Ball::fly_back() {
  create<Ball>(position, -heading_).velocidad *= 2;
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
