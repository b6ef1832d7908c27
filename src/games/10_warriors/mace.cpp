/*
 * Carries a thrown mace from launch to break-up. Creation sets up the body and its reactions,
 * hangs the chain, and only then gives the push, so the links are joined before the flight begins.
 * A warrior or another mace ends the flight at once, while buttons and blocks add to golpes, which
 * the step checks against its limit. These ends call remove, and removed then takes the chain
 * along.
 */
#include "games/10_warriors/mace.h"

#include "assets/10_warriors.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "games/10_warriors/obstacles.h"
#include "games/10_warriors/warrior.h"
#include "match_frame/player_button.h"

namespace kandoria::warriors {
namespace {

constexpr int kMostKnocks = 6;
constexpr int kHushFrames = 5;
constexpr double kFarOutside = 1000;  // from the middle of the screen
constexpr int kShards = 50;
constexpr int kLinkShards = 20;
constexpr std::array kLinkLengths{25.0, 15.0, 15.0, 15.0};  // each from the piece before it

struct MaceSlot {
  TypeName type;
  TypeName follower;
};

constexpr PerSlot<MaceSlot> kMaces{{
    {"obj_mazasc", "obj_mazasc_inv"},
    {"obj_mazasc2", "obj_mazasc2_inv"},
    {"obj_mazasc3", "obj_mazasc3_inv"},
    {"obj_mazasc4", "obj_mazasc4_inv"},
    {"obj_mazasc5", "obj_mazasc5_inv"},
    {"obj_mazasc6", "obj_mazasc6_inv"},
}};

}  // namespace

void ChainLink::created() {
  sprite = &spr_eslabon;
  depth = layer::kEffects - 1;
  // Too light to bend the mace's flight, with just the drag to stream out behind it.
  add_body({.mass = 0.04, .inertia = 8, .drag = 0.04, .spin_drag = 0.1, .top_spin = 60});
}

void ChainLink::removed() {
  burst(room(), obj_particulas, kLinkShards, sprite_area(), {&spr_part_humo1, &spr_part_humo2});
}

Mace::Mace(Warrior& thrower)
    : ThrownWeapon(kMaces[thrower.slot()].type, kMaces[thrower.slot()].follower, thrower),
      aim_(thrower.aim()),
      charge_(thrower.charge()) {}

void Mace::created() {
  sprite = &slot().sprite(kMaceSprites);
  depth = layer::kEffects - 2;  // in front of its own trail and chain
  add_body({.shape = Shape::circle(21), .mass = kMass, .bounce = 0.7, .bullet = true});
  senses<Warrior>()
      .only_if([this](const Warrior& warrior) { return warrior.slot() != slot(); })
      .then(&Mace::strike);
  // Two maces that meet both go, each through its own sensor.
  senses<obj_padre_mazas>().then([this] { remove(); });
  collides_with<PlayerButton>().then(&Mace::knock_on_button);
  // Only the count is kept here. The sound comes from the block's own handler, through
  // knock_on_block.
  collides_with<Block>().then([this] { ++golpes; });

  hang_chain();
  // A charge of 100 gives an impulse of 185, which moves the mass of 10 at 18.5 a frame.
  body().apply_impulse(polar(charge_ * kImpulsePerCharge, aim_));
  play(snd_lanzarj2);
}

// Each joint is anchored at the piece before, so a link swings about that piece's middle. The
// links start 25, 40, 55 and 70 behind the head, which itself starts 74 from the thrower.
void Mace::hang_chain() {
  const Angle to_thrower = aim_ + 180_deg;
  Instance* previous = this;
  for (std::size_t i = 0; i < eslabon.size(); ++i) {
    auto& link = create<ChainLink>(previous->position + polar(kLinkLengths[i], to_thrower));
    link.angle = to_thrower;
    room().physics().join(*previous, link, RevoluteJoint{.anchor = previous->position});
    eslabon[i] = link;
    previous = &link;
  }
}

void Mace::removed() {
  // The links must go before the return below, or a mace that left the screen would leave its
  // chain behind. Out there it ends without shards or sound of its own.
  for (const Ref<ChainLink>& link : eslabon) link->remove();
  if (far_outside()) return;
  burst(room(), obj_particulasfondo, kShards, sprite_area(),
        {&spr_part_humo1, &spr_part_neutra, &slot().sprite(kColourParticles)});
  play(snd_hachasedestruye);
}

void Mace::step() {
  carry_follower();
  if (golpes >= kMostKnocks) remove();
  leave_trail();
  if (far_outside()) remove();
}

// The solver turns a bouncing mace back in mid-frame without regard to its joints, which would show
// the chain torn off. This closes them again.
void Mace::end_step() {
  // Only positions are mended, from the head outwards, and the angles stay as they are. With the
  // mace at x = 500 and each link at 180 degrees, the links land at 475, 460, 445 and 430.
  Vec2 anchor = position;
  for (std::size_t i = 0; i < eslabon.size(); ++i) {
    anchor += polar(kLinkLengths[i], eslabon[i]->angle);
    eslabon[i]->position = anchor;
  }
}

bool Mace::far_outside() const { return distance_to(kScreen.centre()) > kFarOutside; }

void Mace::strike(Warrior& rival) {
  rival.lose_a_point(*this);
  burst(room(), obj_particulas, kShards, sprite_area(),
        {&spr_part_humo1, &spr_part_neutra, &rival.slot().sprite(kColourParticles)});
  remove();
}

void Mace::strike_thrower(Player& thrower) {
  // The constructor accepts only a Warrior as thrower, which is what the cast relies on.
  static_cast<Warrior&>(thrower).lose_a_point(*this);
  burst(room(), obj_particulas, kShards, sprite_area(),
        {&spr_part_humo1, &spr_part_humo2, &slot().sprite(kColourParticles)});
  remove();
}

void Mace::knock_on_button() {
  // Touches count even while juego is false; only the sound depends on it.
  ++golpes;
  if (state().juego) play_unless_playing(snd_golpepelota);
}

void Mace::knock_on_block() {
  if (sonar.try_start(kHushFrames)) play(snd_golpepelota);
}

}  // namespace kandoria::warriors
