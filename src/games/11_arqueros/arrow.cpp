/*
 * Flies an arrow until it sticks, and fades it in the end. In flight the step turns it along its
 * velocity. The first wall or archer it meets is joined to it, and clavada then bars any further
 * point or turning. The alarms set at creation show it, repeat the drip and start the fade,
 * whether or not it has stuck by then.
 */
#include "games/11_arqueros/arrow.h"

#include "assets/11_arqueros.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "effects/particles.h"
#include "effects/solids.h"
#include "effects/sound_groups.h"
#include "games/11_arqueros/archer.h"
#include "games/kit/ledger.h"

namespace kandoria::arqueros {
namespace {

constexpr int kDripFrames = 10;
constexpr int kFramesBeforeFading = 300;
constexpr double kFade = 0.02;
constexpr double kLowest = 1300;

struct ArrowSlot {
  TypeName type;
  const Sound* twang;
  Angle facing;  // from its direction of motion
};

constexpr PerSlot<ArrowSlot> kArrows{{
    {"obj_flecharoja", &snd_flecha, 0_deg},
    {"obj_flechaazul", &snd_flecha2, 180_deg},
    {"obj_flechavde", &snd_flecha, 0_deg},
    {"obj_flechaama", &snd_flecha, 0_deg},
    {"obj_flechanar", &snd_flecha2, 0_deg},
    {"obj_flechapur", &snd_flecha, 180_deg},
}};

}  // namespace

Arrow::Arrow(Slot slot) : Actor(kArrows[slot].type), slot_(slot) {}

void Arrow::created() {
  sprite = &slot_.sprite(kArrowSprites);
  depth = 2;  // behind whatever it sticks in, which hides its head
  // As long as a frame's flight, so it skips nothing, and short of its head, so that it sinks in.
  add_body({.shape = Shape::box(24, 10), .mass = kMass, .fixed_rotation = true});
  senses<Wall>().then(&Arrow::strike_wall);
  senses<Archer>().then(&Arrow::strike);
  play(*kArrows[slot_].twang);
  show_.set(1);
  drip_.set(kDripFrames);
  fade_.set(kFramesBeforeFading);
}

void Arrow::step() {
  // A velocity at 30 degrees gives an angle of 30 in the first slot and 210 in the second. Once
  // stuck, the arrow leaves its angle to the joint.
  if (!clavada) angle = direction(velocity) + kArrows[slot_].facing;
  if (destruirme) fade_out(kFade);
}

void Arrow::outside_room() {
  // Only an arrow far below is given up, as one above the room can still come down into it.
  if (position.y > kLowest) remove();
}

void Arrow::draw(Canvas& canvas) {
  if (dibujarme) draw_self(canvas);
}

void Arrow::stick_in(Instance& holder) {
  velocity = {};
  // In flight the step sets the angle, so the body must not turn by itself. Now it has to turn
  // with its holder.
  body().fix_rotation(false);
  room().physics().join(*this, holder, RevoluteJoint{.anchor = position, .limits = kLocked});
  clavada = true;
}

void Arrow::strike_wall(Instance& wall) {
  if (clavada) return;
  stick_in(wall);
  play(snd_flechapiso);
}

void Arrow::strike(Archer& archer) {
  if (!clavada) {
    // The slot is the shooter's, which is also the archer's own if its arrow comes down on it.
    cost_a_point(archer, *this, slot_);
    play(snd_enelblancoj2);
    stick_in(archer);
    play(kHitSounds);
    create<BloodMark>(position);
    clavadaenemigo = true;
  }
  // A stuck arrow gets here too, so rebote limits the knock to one. It needs the arrow's position
  // to be left of the archer's.
  if (!rebote && position.x < archer.position.x) {
    play(snd_palo);
    rebote = true;
  }
}

void Arrow::drip() {
  // Set first, so that the alarm keeps running through the times when there is nothing to drip.
  drip_.set(kDripFrames);
  // Whether a wall exists is asked before the distance to one. An arrow that touches a wall does
  // not drip.
  if (clavadaenemigo && room().exists<Wall>() && distance_to<Wall>() > 0) {
    create<Particle>(position, obj_particulaslentas, spr_part_sangre);
  }
}

}  // namespace kandoria::arqueros
