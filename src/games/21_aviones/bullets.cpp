/*
 * Gives both kinds of shot a circular body that gravity does not pull, and leaves launching and
 * hits to others. Plane::fire applies kImpulse to a new Bullet, and the ring burst pickup passes
 * RingBullet::kImpulse to its ring. Plane senses both kinds and removes the one that hit it.
 */
#include "games/21_aviones/bullets.h"

#include "assets/21_aviones.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "match_frame/win_screen.h"

namespace kandoria::aviones {
namespace {

constexpr double kRadius = 10;
constexpr double kBulletSpeed = 16;
constexpr double kRingBulletSpeed = 12;
constexpr int kSparks = 2;
constexpr Vec2 kSparkArea{30, 30};

constexpr PerSlot<TypeName> kBulletTypes{{"obj_balaj11", "obj_bala2j11", "obj_bala3j11",
                                          "obj_bala4j11", "obj_bala5j11", "obj_bala6j11"}};

}  // namespace

Bullet::Bullet(Slot firer) : Actor(kBulletTypes[firer]), firer_(firer) {}

void Bullet::created() {
  sprite = &firer_.sprite(kBulletSprites);
  depth = 1;  // it comes out from behind its plane
  // The mass is derived so that one kImpulse gives kBulletSpeed: 300 / 16 = 18.75, and 300 / 18.75
  // = 16. Raising kImpulse alone makes the bullet heavier, not faster.
  add_body({.shape = Shape::circle(kRadius),
            .mass = kImpulse / kBulletSpeed,
            .gravity_scale = 0,
            .fixed_rotation = tracer()});
  if (tracer() && !room().exists<WinScreen>()) play(snd_disparoj11);
}

void Bullet::step() {
  if (!tracer()) return;
  angle = direction(velocity);
  burst(room(), obj_particulas_sinf_menor, kSparks, Rect::around(position, kSparkArea),
        {&spr_part_neutra, &spr_part_humo1, &spr_part_humo2});
}

void RingBullet::created() {
  sprite = &spr_balacirc_j11;
  add_body(
      {.shape = Shape::circle(kRadius), .mass = kImpulse / kRingBulletSpeed, .gravity_scale = 0});
}

}  // namespace kandoria::aviones
