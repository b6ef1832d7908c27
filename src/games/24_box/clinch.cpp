/*
 * Carries a clinch from first touch to recovery. clinch_with() ties two free boxers together,
 * pressed() lets each wear down the other, and check_clinch(), called from step(), breaks the
 * joint once either has no health left. lose_to() then stuns the loser until an alarm calls
 * recover().
 */
#include <array>

#include "assets/24_box.h"
#include "games/24_box/boxer.h"
#include "games/kit/ledger.h"

namespace kandoria::box {
namespace {

constexpr int kPunchDamage = 2;
constexpr int kStunFrames = 200;
constexpr double kPushImpulse = 0.5;
constexpr std::array kPunchSounds{&snd_pina1, &snd_pina2, &snd_pina3, &snd_pina4};

}  // namespace

void Boxer::touch(Boxer& other) {
  // Both must be free, so a third boxer cannot join a pair, and the slot order keeps one contact
  // from forming two joints.
  if (slot() < other.slot() && free() && other.free()) clinch_with(other);
}

void Boxer::clinch_with(Boxer& partner) {
  const double side = partner.position.x >= position.x ? 1 : -1;
  position.y = (position.y + partner.position.y) / 2;
  // Uses the height just averaged: from 100 and 110, both stand at 105 before they are joined.
  partner.position = position + Vec2{side * SharedState::distanciabox, 0};
  unidos = room().physics().join(
      *this, partner, RevoluteJoint{.anchor = position, .limits = kLocked, .collide = true});
  velocity = partner.velocity = {};
  play(snd_ring);

  enemigo = partner;
  partner.enemigo = *this;
  avanzando = partner.avanzando = Gait::kStanding;
  pegado = partner.pegado = true;
  scale.x = side;
  partner.scale.x = -side;
}

void Boxer::pressed() {
  if (!state().juego || !pegado) return;
  sprite = &slot().sprite(kPunchSprites);
  frame = random().whole(0, kHitPose - 1);
  enemigo->vida -= kPunchDamage;
  enemigo->sprite = &enemigo->slot().sprite(kPunchSprites);
  // move() holds the animation still in a clinch, so this pose lasts until the next punch;
  // end_step() reads it to choose who is in front.
  enemigo->frame = kHitPose;
  play(kPunchSounds);
}

// If both are beaten at once, the lower slot loses.
void Boxer::check_clinch() {
  if (!pegado || enemigo->slot() < slot()) return;
  Boxer& partner = *enemigo;
  if (vida > 0 && partner.vida > 0) return;

  // Only the lower slot holds the joint. It goes before the push, which is meant for the loser
  // alone.
  unidos.remove();
  vida <= 0 ? lose_to(partner) : partner.lose_to(*this);
}

void Boxer::lose_to(Boxer& winner) {
  sprite = &slot().sprite(kStunSprites);
  aturdido = true;
  // The winner's enemigo stays set, but it is read only while pegado is true.
  enemigo = {};
  body().apply_impulse(polar(kPushImpulse, direction(winner.position, position)));
  cost_a_point(*this, winner, winner.slot());
  stun_end_.set(kStunFrames);

  winner.vida = kFullHealth;
  winner.sprite = &winner.slot().sprite(kIdleSprites);
  pegado = winner.pegado = false;
}

void Boxer::recover() {
  aturdido = false;
  vida = kFullHealth;
  sprite = &slot().sprite(kIdleSprites);
  avanzando = Gait::kSpinning;
}

}  // namespace kandoria::box
