/*
 * Runs a cowboy from input to knock-out. A single button does two jobs, chosen by armado: loaded,
 * it fires and starts the reload alarm; unloaded, it reverses his walk. Each step during play he
 * obeys the turn markers of his lane and then walks, while bullet contacts take their toll through
 * cost_a_point. The kCowboys table holds what differs between slots, and drawing also advances the
 * reload ring.
 */
#include "games/22_vaqueros/cowboy.h"

#include "assets/22_vaqueros.h"
#include "assets/effects.h"
#include "effects/decals.h"
#include "effects/particles.h"
#include "effects/sound_groups.h"
#include "games/22_vaqueros/bullet.h"
#include "games/22_vaqueros/turn_marker.h"
#include "games/kit/ledger.h"
#include "games/kit/reload_ring.h"

namespace kandoria::vaqueros {
namespace {

constexpr int kStartDelay = 10;
constexpr int kReloadFrames = 60;
constexpr int kBlinkFrames = 5;
constexpr int kKnockOutParticles = 30;
constexpr double kAnimationSpeed = 0.2;
constexpr double kMarkerReach = 1;
constexpr double kRingStep = 0.5;
constexpr double kRingCounterLimit = 32;

// The offsets are those of an unmirrored cowboy.
struct CowboySlot {
  TypeName type;
  bool upright_lane;
  bool starts_onward;
  Vec2 muzzle;
  Vec2 ring;
  const Sound* reloaded;
};

constexpr PerSlot<CowboySlot> kCowboys{{
    {"obj_jugador1j6", true, false, {32, 0}, {-10, -75}, &snd_armado1j6},
    {"obj_jugador2j6", true, true, {-32, 0}, {10, -75}, &snd_armado2j6},
    {"obj_jugador3j6", false, false, {-50, 58}, {5, -75}, &snd_armado1j6},
    {"obj_jugador4j6", false, false, {15, -78}, {0, -75}, &snd_armado1j6},
    {"obj_jugador5j6", false, false, {-50, 58}, {5, -75}, &snd_armado1j6},
    {"obj_jugador6j6", false, false, {15, -78}, {0, -75}, &snd_armado1j6},
}};

}  // namespace

Cowboy::Cowboy(Slot slot) : Contender(kCowboys[slot].type, slot, kStartDelay) {}

Vec2 Cowboy::stride() const {
  const double pace = direccion ? kWalkSpeed : -kWalkSpeed;
  return kCowboys[slot()].upright_lane ? Vec2{0, pace} : Vec2{pace, 0};
}

// Scaling by the cowboy's own scale mirrors the offset with his picture. The third slot's {-50,
// 58} becomes {50, 58} while he walks right, since walk() then sets scale.x to -1.
Vec2 Cowboy::muzzle() const { return position + scaled(kCowboys[slot()].muzzle, scale); }

void Cowboy::created() {
  Contender::created();
  sprite = &slot().sprite(kCowboySprites);
  animation_speed = kAnimationSpeed;
  depth = -1;
  direccion = kCowboys[slot()].starts_onward;
  // Kinematic, so that neither a bullet nor a wall can push him off his lane.
  add_body({.kind = BodyKind::kKinematic, .shape = Shape::box(kSize.x, kSize.y)});
  collides_with<Bullet>().then(&Cowboy::hit_by);
  // He starts unloaded, so presses in the first 60 frames turn him instead of firing.
  reload_.set(kReloadFrames);
}

void Cowboy::removed() {
  burst(room(), obj_particulas, kKnockOutParticles, sprite_area(), {&spr_part_roja});
  play(snd_ija);
  create<BloodStain>(position);
}

void Cowboy::pressed() {
  if (!state().juego) return;
  if (armado) {
    create<Bullet>(muzzle(), slot());
    armado = false;
    reload_.set(kReloadFrames);
  } else {
    direccion = !direccion;
  }
}

void Cowboy::step() {
  if (state().juego) {
    // Turning comes before walking, so that a marker's direction already holds for this frame's
    // stride.
    turn_at_lane_ends();
    walk();
  }
  if (out_of_lives()) knock_out();
  win_if_last_one_standing();
}

void Cowboy::turn_at_lane_ends() {
  for (const TurnMarker& marker : room().all<TurnMarker>()) {
    if (marker.end.upright != kCowboys[slot()].upright_lane) continue;
    // The marker sets the direction rather than flipping it, so staying within reach for several
    // frames cannot turn him back and forth.
    if (distance_to(marker) <= kMarkerReach) direccion = marker.end.onward;
  }
}

void Cowboy::walk() {
  position += stride();
  if (!kCowboys[slot()].upright_lane) scale.x = direccion ? -1 : 1;
}

void Cowboy::reload() {
  armado = true;
  if (state().juego) play(*kCowboys[slot()].reloaded);
}

void Cowboy::hit_by(Bullet& bullet) {
  blink_.start(kBlinkFrames);
  // kind() is still the shooter's slot on a bullet split off by a stone. The bullet is passed on
  // here, so its removal comes last.
  cost_a_point(*this, bullet, bullet.kind());
  play(kHitSounds);
  bullet.remove();
}

void Cowboy::draw(Canvas& canvas) {
  if (armado) {
    subim = 0;
  } else if (!at_least(subim, kRingCounterLimit)) {
    // Counted before the blink check below, so the ring keeps filling on frames when he is not
    // drawn. At one draw a frame, a 60-frame reload brings it to 30, just short of the limit of
    // 32.
    subim += kRingStep;
  }
  if (!blink_.dibujarme) return;

  draw_self(canvas);
  const Vec2 overhead = position + scaled(kCowboys[slot()].ring, scale);
  draw_reload_or_marker(canvas, slot(), overhead, armado, subim);
}

}  // namespace kandoria::vaqueros
