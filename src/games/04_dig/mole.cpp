/*
 * Plays a mole that ducks under its own ball. A press starts a timed duck and a cooldown together,
 * and the ball's contact costs a point only if the mole is standing and that drop has not hurt it
 * yet. Each step picks the sprite from the ducking flag, then turns a mole without lives into a
 * flattened prop, then checks for a winner.
 */
#include "games/04_dig/mole.h"

#include "assets/04_dig.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "effects/decals.h"
#include "effects/prop.h"
#include "games/04_dig/ball.h"
#include "games/kit/ledger.h"

namespace kandoria::dig {
namespace {

constexpr int kStartDelay = 0;
constexpr int kDuckFrames = 30;
constexpr int kFramesBetweenDucks = 45;
constexpr double kAnimationSpeed = 0.15;
constexpr double kCoweringFrame = 1;
constexpr double kTickGain = 0.5;
constexpr Vec2 kDeadBodyOffset{0, 50};

constexpr std::array kSqueaks{&snd_dig_dolor1, &snd_dig_dolor2};
constexpr std::array kWails{&snd_dig_muerte1, &snd_dig_muerte2};

struct MoleSlot {
  TypeName type;
  TypeName dead_body;
  int blink_frames;
};

constexpr PerSlot<MoleSlot> kMoles{{
    {"obj_jugador1j5", "obj_digmuerto", 10},
    {"obj_jugador2j5", "obj_digmuerto2", 10},
    {"obj_jugador3j5", "obj_digmuerto3", 10},
    {"obj_jugador4j5", "obj_digmuerto4", 10},
    {"obj_jugador5j5", "obj_digmuerto5", 5},
    {"obj_jugador6j5", "obj_digmuerto6", 5},
}};

}  // namespace

Mole::Mole(Slot slot) : Contender(kMoles[slot].type, slot, kStartDelay) {}

void Mole::created() {
  Contender::created();
  sprite = &slot().sprite(kStandingSprites);
  animation_speed = kAnimationSpeed;
  // Contacts with the balls of other slots are ignored.
  senses<Ball>()
      .only_if([this](const Ball& ball) { return ball.slot() == slot(); })
      .then(&Mole::hit_by);
  if (slot() == Slot{1}) engine().audio().set_gain(snd_tictacj5, kTickGain);
}

void Mole::removed() {
  play(kWails);
  create<BloodStain>(position);
  create<BloodMark>(position);
}

void Mole::pressed() {
  if (!state().juego || !puedoagacharme.ready() || agachado) return;
  agachado = true;
  play(snd_lanzarj2);
  stand_up_.set(kDuckFrames);
  // Both timers start at the press: the mole stands up after 30 frames and may duck again after
  // 45, which leaves 15 frames exposed however fast the button is pressed.
  puedoagacharme.start(kFramesBetweenDucks);
}

void Mole::stand_up() {
  agachado = false;
  animation_speed = kAnimationSpeed;
}

void Mole::step() {
  sprite = &slot().sprite(agachado ? kDuckingSprites : kStandingSprites);
  if (out_of_lives()) flatten();
  win_if_last_one_standing();
}

void Mole::animation_ended() {
  // Only the duck is frozen at its end, on the cowering frame; standing loops on. stand_up
  // restores the speed that is zeroed here.
  if (!agachado) return;
  frame = kCoweringFrame;
  animation_speed = 0;
}

void Mole::hit_by(Ball& ball) {
  // A dodge leaves the ball's flag set, so ducking does not use up that drop's chance to hurt.
  if (agachado || !ball.puedolastimar) return;
  play(snd_hachasedestruye);
  play(kSqueaks);
  cost_a_point(*this, ball, kNobody);
  blink_.start(kMoles[slot()].blink_frames);
  // Stays cleared until the ball reaches the upper sensor again, so one drop costs at most one
  // point.
  ball.puedolastimar = false;
}

void Mole::flatten() {
  // The prop takes this mole's position, depth and slot picture, so it is made before the
  // knock-out.
  create<Prop>(position + kDeadBodyOffset, slot().sprite(kFlattenedSprites), depth,
               kMoles[slot()].dead_body);
  knock_out();
}

void Mole::draw(Canvas& canvas) {
  // Nothing is drawn in the dark phases of the blink that follows a hit.
  if (blink_.dibujarme) draw_self(canvas);
}

}  // namespace kandoria::dig
