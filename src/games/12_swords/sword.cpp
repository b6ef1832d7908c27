/*
 * Launches a sword that whirls away along a fixed aim and trails particles. The constructor keeps
 * the aim of the throw, and creation turns it into a single impulse and a single torque, after
 * which the step only adds to the trail. A rival that senses the sword takes the hit and removes
 * it.
 */
#include "games/12_swords/sword.h"

#include "assets/12_swords.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "games/kit/spin.h"
#include "match_frame/player_button.h"

namespace kandoria::swords {
namespace {

// The mass is this divided by kSpeed, so a change here alters the weight of the sword but not its
// speed at launch.
constexpr double kImpulse = 2;
constexpr double kTorque = 10;
constexpr Vec2 kTrailSize{60, 60};

struct SwordSlot {
  TypeName type;
  const Sound* swish;
};

constexpr PerSlot<SwordSlot> kSwords{{
    {"obj_espada1j4", &snd_lanza_algo},
    {"obj_espada2j4", &snd_mepusearmadura},
    {"obj_espada3j4", &snd_lanza_algo2},
    {"obj_espada4j4", &snd_lanza_algo},
    {"obj_espada5j4", &snd_head_shot},
    {"obj_espada6j4", &snd_mepusearmadura},
}};

}  // namespace

Sword::Sword(Slot slot, Angle aim) : Actor(kSwords[slot].type), slot_(slot), aim_(aim) {}

void Sword::created() {
  sprite = &slot_.sprite(kSwordSprites);
  depth = layer::kEffects - 1;  // in front of its own trail
  // It whirls so fast that the eye takes it for a disc.
  add_body({.shape = Shape::circle(15),
            .mass = kImpulse / kSpeed,
            .inertia = inertia_for(kTorque, 19_deg),
            .friction = 0,
            .bounce = 0.8,
            .bullet = true});
  // A sword that stays against a button does not start the sound over itself.
  collides_with<PlayerButton>().then([this] { play_unless_playing(snd_metal1); });
  body().apply_impulse(polar(kImpulse, aim_));
  // The sign makes swords from the two sides of the screen whirl in opposite directions.
  body().apply_torque(kTorque * slot_.inward());
  play(*kSwords[slot_].swish);
}

void Sword::step() {
  const Rect trail = Rect::around(position, kTrailSize);
  burst(room(), obj_particulas_sinfisica, 1, trail,
        {&spr_part_neutra, &spr_part_humo1, &spr_part_humo2});
  // Each burst makes one particle, and only this second one can take the slot's colour, which
  // keeps the trail mostly neutral.
  burst(room(), obj_particulas_sinfisica, 1, trail,
        {&spr_part_neutra, &spr_part_humo1, &spr_part_humo2, &slot_.sprite(kColourParticles)});
}

}  // namespace kandoria::swords
