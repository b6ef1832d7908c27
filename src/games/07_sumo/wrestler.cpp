/*
 * Drives a wrestler from its button through three states. Free, it turns or walks; on touching
 * another, lock_with() joins the two and records each in the other's pegado, after which step()
 * stops steering and presses shove the pair. Touching a Wall runs step_out(), which breaks the
 * lock, blinks the wrestler and leaves the knock-out to an alarm. Until that alarm rings, step()
 * can still turn the loss into a win.
 */
#include "games/07_sumo/wrestler.h"

#include "assets/07_sumo.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "effects/solids.h"
#include "games/kit/shadow.h"

namespace kandoria::sumo {
namespace {

constexpr int kStartDelay = 10;
constexpr int kBlinkFrames = 5;
constexpr int kKnockOutDelay = 60;
constexpr double kIdleTurn = 4;
constexpr double kWalkForce = 2;
// Spread over a locked pair's mass of 0.16, one press adds 0.2 / 0.16 = 1.25 units a frame; with a
// drag of 0.04 that glides about 1.25 / 0.04 = 31 units.
constexpr double kPushImpulse = 0.2;
constexpr double kIdleBraking = 1.3;

// A push moves a locked pair about 30 units, so a lead of ten presses wins from the middle.
constexpr double kMass = 0.08;
constexpr double kDrag = 0.04;
constexpr double kSpinDrag = 0.2;
constexpr double kTopSpeed = 5.5;

struct WrestlerSlot {
  TypeName type;
  const Sound* pain;
};

constexpr PerSlot<WrestlerSlot> kWrestlers{{
    {"obj_jugsumo1", &snd_dolor},
    {"obj_jugsumo2", &snd_dolor2},
    {"obj_jugsumo3", &snd_dolor3},
    {"obj_jugsumo4", &snd_dolor},
    {"obj_jugsumo5", &snd_dolor2},
    {"obj_jugsumo6", &snd_dolor3},
}};

}  // namespace

Wrestler::Wrestler(Slot slot, Angle facing) : Contender(kWrestlers[slot].type, slot, kStartDelay) {
  gait_.face(facing);
}

void Wrestler::created() {
  Contender::created();
  sprite = &slot().sprite(kWrestlerSprites);
  depth = layer::kEffects - 1;  // a push glows around the wrestler, not over its face
  add_body({.shape = Shape::circle(kRadius),
            .mass = kMass,
            .drag = kDrag,
            .spin_drag = kSpinDrag,
            .top_speed = kTopSpeed});
  collides_with<Wrestler>().then(&Wrestler::lock_with);
  collides_with<Wall>().then(&Wrestler::step_out);
}

void Wrestler::held() {
  // Only the first wrestler stops listening while it is out.
  if (state().juego && !(casimuerto && slot() == Slot{1})) avanzando = true;
}

void Wrestler::pressed() {
  // A press counts only inside a lock; a free wrestler moves by holding the button.
  if (!locked() || casimuerto) return;
  create<GlowBurst>(position);
  body().apply_impulse(polar(kPushImpulse, front()));
  play(*kWrestlers[slot()].pain);
}

void Wrestler::step() {
  if (casimuerto) {
    velocity = {};
  } else if (!locked()) {
    avanzando ? gait_.run(kWalkForce) : turn_on_the_spot();
  }
  if (last_one_standing()) take_the_win();
}

void Wrestler::turn_on_the_spot() {
  gait_.turn(kIdleTurn);
  // Divides the speed each step instead of zeroing it, so a walk at 5.5 falls to 4.2, then 3.3.
  velocity = velocity / kIdleBraking;
  animation_speed = 0;
  frame = 0;
}

// The lower slot of the two makes the lock.
void Wrestler::lock_with(Wrestler& partner) {
  if (partner.slot() < slot()) return;
  // A wrestler has one partner at most, so a third that bumps into a locked pair is not joined to
  // it.
  if (locked() || partner.locked() || out() || partner.out()) return;

  // Both are turned face to face before the joint is made, so each one's push goes towards the
  // other: a front of 30 degrees gives the partner 210.
  gait_.face(direction(position, partner.position));
  partner.gait_.face(front() + 180_deg);
  unidos = partner.unidos = room().physics().join(
      *this, partner, RevoluteJoint{.anchor = position, .limits = kLocked, .collide = true});
  velocity = partner.velocity = {};
  play(snd_grrrj4);
  pegado = partner;
  partner.pegado = *this;
}

void Wrestler::unlock() {
  unidos.remove();
  // The partner is reached through pegado, so its side must be cleared before this one, or it
  // would stay locked() to nobody.
  if (pegado) pegado->pegado = {};
  pegado = {};
}

void Wrestler::step_out() {
  // Once casimuerto is set, further contact with the edge cannot start the knock-out delay again.
  if (!state().juego || casimuerto) return;
  blink_.set(1);
  play(snd_error);
  knock_out_.set(kKnockOutDelay);
  casimuerto = true;
  unlock();
}

void Wrestler::blink() {
  dibujarme = !dibujarme;
  blink_.set(kBlinkFrames);
}

void Wrestler::leave_the_ring() {
  knock_out();
  win_if_last_one_standing();
}

// Even a wrestler that is out wins, if all the others went before it.
void Wrestler::take_the_win() {
  score() = kWinningScore;
  blink_.stop();
  // A knock-out still pending would otherwise ring later and put the winner out; the blink may
  // also have stopped on a hidden phase, hence dibujarme.
  knock_out_.stop();
  dibujarme = true;
  casimuerto = false;
}

void Wrestler::draw(Canvas& canvas) {
  if (!dibujarme) return;
  draw_with_shadow(canvas, *this, spr_sombraredonda);
}

}  // namespace kandoria::sumo
