/*
 * Each effect here is built on one of two life cycles: a one-shot removes itself when its
 * animation ends, and a fading one loses alpha in each step. The constructors choose the sprite,
 * the pace and the effects layer. Where a `created()` override exists, it runs afterwards and
 * replaces those defaults with random pictures, scales or angles, or plays the sound.
 */
#include "effects/animations.h"

#include "assets/effects.h"

namespace kandoria {

OneShot::OneShot(TypeName type, const Sprite& picture, double frames_per_frame) : Actor(type) {
  sprite = &picture;
  // Counts sprite frames per game frame: 0.2 holds each picture for five game frames, while the 2
  // of GlowBurst skips every other picture.
  animation_speed = frames_per_frame;
  depth = layer::kEffects;
}

Explosion::Explosion() : Blast("obj_explosion", spr_explosion, 0.2) {}

void Explosion::created() {
  if (state().juego) play_unless_playing(snd_explosion);
}

BigExplosion::BigExplosion() : Blast("obj_explosionnueva", spr_explosionnueva, 0.15) {}

void BigExplosion::created() {
  play(snd_explosion);
  play(snd_murodestruccion);
}

SmokyExplosion::SmokyExplosion() : OneShot("obj_explosion_humo", spr_explosion_humo, 0.2) {}

void SmokyExplosion::created() { play(snd_explosion_corta); }

SmokePuff::SmokePuff() : OneShot("obj_humito", spr_humito, 0.2) {}

void SmokePuff::draw(Canvas& canvas) {
  // Tint and alpha are given outright, so changing the puff's own `alpha` has no effect on what is
  // drawn.
  canvas.sprite(*sprite, position, {.frame = frame, .scale = scale, .tint = kBlack, .alpha = 0.6});
}

Splash::Splash() : OneShot("obj_liquido_veryama", spr_liquido1, 0.25) {}

void Splash::created() {
  sprite = random().pick({&spr_liquido1, &spr_liquido2});
  play(snd_crunch);
}

GlowBurst::GlowBurst() : OneShot("obj_explo_brillo", spr_explo_brillo, 2) {}

void GlowBurst::created() {
  angle = random().angle();
  set_scale(random().real(0.8, 1));
}

Glint::Glint() : OneShot("obj_brillo", spr_brillo, 0.25) {}

BloodMark::BloodMark() : OneShot("obj_sangre_fx_desaparece", spr_sangre_fx_desaparece, 0.25) {}

Fading::Fading(TypeName type, const Sprite& picture, double fade) : Actor(type), fade_(fade) {
  sprite = &picture;
  depth = layer::kEffects;
}

ExhaustPuff::ExhaustPuff() : Fading("obj_rastroavion", spr_part_humo1, 0.05) {}

void ExhaustPuff::created() {
  depth = 1;  // just behind whatever leaves it
  sprite = random().pick({&spr_part_humo1, &spr_part_humo2});
  scale = {random().real(0.6, 1.4), random().real(0.6, 1.4)};
}

Sparkle::Sparkle() : Fading("obj_brillopromo", spr_brillopromo, 0.05) {}

void Sparkle::created() { set_scale(random().real(0.2, 1)); }

// A fade of 0.02 takes full alpha to nothing in about 50 frames, against 20 for 0.05.
ForceLines::ForceLines() : Fading("obj_lineas_fuerza", spr_lineas_fuerza, 0.02) {}

}  // namespace kandoria
