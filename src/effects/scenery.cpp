/*
 * Ambient decoration that runs itself: clouds drift and remove themselves, while fires, glows and
 * twinkles are timed by alarms. An alarm handler here that repeats sets its own alarm again with a
 * new random wait, so the cycle would stop if that call were left out.
 */
#include "effects/scenery.h"

#include "assets/effects.h"
#include "effects/animations.h"

namespace kandoria {
namespace {

constexpr double kCloudGoneAt = -200;
constexpr Range kGlowWait{5, 10};
constexpr int kFlashFrames = 2;

}  // namespace

void Cloud::created() {
  sprite = &spr_nubesj10;
  depth = layer::kScenery;
  frame = random().whole(0, 2);
  velocidad = random().real(0.5, 1.5);
  set_scale(random().real(0.5, 1));
}

void Cloud::step() {
  position.x -= velocidad;
  // The limit lies well left of zero, so that a cloud placed in the room slides out of sight
  // before it goes.
  if (position.x < kCloudGoneAt) remove();
}

void Flower::created() {
  sprite = &spr_flor_football;
  depth = layer::kScenery;
  animation_speed = random().real(0.03, 0.08);
}

void Fire::created() {
  sprite = &spr_fire;
  depth = layer::kScenery;
  animation_speed = 0.1;
  frame = random().whole(0, 2);
}

void FlaringFire::created() {
  sprite = &spr_fire2;
  depth = layer::kScenery;
  flare_.set(random().whole(10, 50));
}

// Only starts the animation; `animation_ended()` stops it. The next wait counts from the start of
// this flare, not from its end.
void FlaringFire::flare() {
  animation_speed = 0.15;
  flare_.set(random().whole(30, 80));
}

void FlaringFire::animation_ended() {
  animation_speed = 0;
  // Back to the first picture, which is held until the next flare.
  frame = 0;
}

Flicker::Flicker(TypeName type, const Sprite& picture, double opacity, Range first_wait, Range wait)
    : Actor(type), first_wait_(first_wait), wait_(wait) {
  sprite = &picture;
  alpha = opacity;
  depth = layer::kScenery;
}

void Flicker::created() {
  // A random start keeps neighbouring lights from blinking in step.
  visible = random().one_in(2);
  toggle_.set(random().rounded(first_wait_));
}

void Flicker::toggle() {
  visible = !visible;
  toggle_.set(random().rounded(wait_));
}

GreenGlow::GreenGlow() : Flicker("obj_brillo_verde", spr_brillo_verde, 0.3, kGlowWait, kGlowWait) {}

CandleGlow::CandleGlow() : Flicker("obj_brillo_vela", spr_brillo_vela, 0.3, kGlowWait, kGlowWait) {}

void CandleGlow::created() {
  // The base version sets the first toggle alarm, without which the candle would never flicker.
  Flicker::created();
  // Waiting five frames lets the check also find players created after the candle.
  dim_.set(5);
}

// The ships' and the dig game's rooms are known by their first players.
void CandleGlow::dim_in_dark_rooms() {
  if (room().find_type("obj_jugador1j8") || room().find_type("obj_jugador1j5")) alpha = 0.1;
}

// The first toggle comes within 50 to 200 frames, but later ones are 480 to 960 apart.
WindowLight::WindowLight()
    : Flicker("obj_luz_edificios", spr_luz_edificios, 0.5, {50, 200}, {480, 960}) {}

void Twinkle::created() {
  sprite = &spr_brillo_blanco;
  depth = layer::kScenery;
  visible = false;
  flash_.set(kFlashFrames);
  glint_.set(random().whole(1, 10));
}

void Twinkle::flash() {
  // Drawn afresh every two frames, so it shows for about one frame in twelve.
  visible = random().one_in(12);
  flash_.set(kFlashFrames);
}

void Twinkle::glint() {
  // Waits average 5.5 frames and one in ten yields a glint, so about one appears every 55 frames.
  // The depth is replaced because a Glint puts itself on the effects layer.
  if (random().one_in(10)) create<Glint>(random().point_near(position, 5)).depth = depth;
  glint_.set(random().whole(1, 10));
}

}  // namespace kandoria
