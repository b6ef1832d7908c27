/*
 * Blows up once as it appears, then smokes for as long as play goes on, by an alarm that sets
 * itself again.
 */
#include "games/26_armaduras/wreck.h"

#include "assets/26_armaduras.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "runtime/flourish.h"

namespace kandoria::armaduras {
namespace {

constexpr int kExplosions = 5;
constexpr Range kExplosionScale{0.5, 1};
constexpr int kLeastSmokeDelay = 10;
constexpr int kMostSmokeDelay = 20;
constexpr Vec2 kSmokeOffset{0, 20};
constexpr Flourish kSmoke{EffectSize::kMedium, kGrey, EffectLayer::kBelow};
constexpr Look kSoot{.tint = kBlack, .alpha = 0.4};

}  // namespace

void Wreck::created() {
  sprite = &spr_muerto1j26;
  for (int i = 0; i < kExplosions; ++i) {
    create<Explosion>(random().point_in(sprite_area())).set_scale(random().real(kExplosionScale));
  }
  play(snd_error);
  play(snd_dolor_aaa);
  smoke_.set(kLeastSmokeDelay);
}

void Wreck::smoke() {
  // Set again even while juego is false, so that the smoke can come back with play.
  smoke_.set(random().whole(kLeastSmokeDelay, kMostSmokeDelay));
  if (state().juego) show_rising_smoke(room(), spr_humo, position + kSmokeOffset, kSmoke);
}

void Wreck::draw(Canvas& canvas) {
  draw_self(canvas);
  // The same picture in black at 0.4 darkens what draw_self() has just drawn.
  canvas.sprite(*sprite, position, kSoot);
}

}  // namespace kandoria::armaduras
