/*
 * Small scraps and sparks that move by a physics body or by plain steps. A Particle takes its
 * behaviour from a shared ParticleKind, while the other types fix their own values in `created()`.
 * Apart from DeathDebris, they all fade a little in each step.
 */
#include "effects/particles.h"

#include "assets/effects.h"

namespace kandoria {
namespace {

constexpr double kAirDrag = 0.04;

}  // namespace

void Particle::created() {
  depth = layer::kEffects;
  set_scale(random().real(kind_.scale));
  if (kind_.turned) angle = random().angle();
  // Without an impulse there is no body, and the mass below would come out as 0.
  if (kind_.impulse == 0) return;

  // The mass is derived so that the impulse yields the wanted speed: 2 / 6 gives a mass of 1/3,
  // and an impulse of 2 on that gives 6.
  add_body({.mass = kind_.impulse / kind_.speed, .drag = kAirDrag});
  // An angle of its own for each axis fills the burst in, where one for both would give a ring.
  body().apply_impulse(
      {polar(kind_.impulse, random().angle()).x, polar(kind_.impulse, random().angle()).y});
}

void Particle::outside_room() {
  if (kind_.ends_outside) remove();
}

// Each particle keeps a reference to `kind`, not a copy, so `kind` must outlive them all, as the
// constants in the header do.
void burst(Room& room, const ParticleKind& kind, int count, const Rect& area,
           std::initializer_list<const Sprite*> sprites) {
  Random& random = room.engine().random();
  for (int i = 0; i < count; ++i) {
    const Vec2 at = random.point_in(area);
    room.create<Particle>(at, kind, *random.pick(sprites));
  }
}

void DeathDebris::created() {
  depth = layer::kEffects;
  sprite = random().pick({&spr_part_roja, &spr_part_hueso});
  add_body({.mass = 2.5});
  // Up is negative y, and 20 on a mass of 2.5 gives 8 units a frame.
  body().apply_impulse({random().real(-20, 20), -20}, {0, 0});
}

void RisingParticle::created() {
  depth = layer::kEffects;
  sprite = &spr_part_neutra;
}

void RisingParticle::step() {
  // The fade lasts about 200 frames from full alpha, enough to climb some 1200 units.
  position.y -= 6;
  fade_out(0.005);
}

void ShotParticle::created() {
  depth = layer::kEffects;
  sprite = &spr_part_chispa;
  add_body({.shape = Shape::circle(6), .drag = kAirDrag});
  collides_with<ShotParticle>();
}

void ShotParticle::step() { fade_out(0.04); }

void Ember::created() {
  depth = layer::kEffects;
  angle = random().angle();
  set_scale(random().real(0.7, 1.2));
  sprite = random().pick({&spr_part_amarilla, &spr_part_naranja});
}

void Ember::step() {
  position.y -= random().real(1, 2);
  fade_out(0.02);
}

}  // namespace kandoria
