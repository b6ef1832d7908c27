/*
 * Carries a shot from the muzzle to its end. The body flies and bounces by physics, while step()
 * keeps the sprite turned along its velocity. Touching a ship costs that ship a point and removes
 * the shot; a button only makes it ricochet, with sparks and a sound. Each removal, by a hit or by
 * leaving the room, passes through removed(), which leaves the blast and glow.
 */
#include "games/08_naves/shot.h"

#include "assets/08_naves.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "effects/particles.h"
#include "games/08_naves/ship.h"
#include "games/kit/ledger.h"
#include "match_frame/player_button.h"
#include "match_frame/win_screen.h"

namespace kandoria::naves {
namespace {

constexpr int kSparks = 30;
constexpr double kRadius = 4;
constexpr double kSpeed = 15;  // just more than a ship on the diagonal, which must not catch it up

constexpr PerSlot<TypeName> kShotTypes{{"obj_proyectilj8", "obj_proyectil2j8", "obj_proyectil3j8",
                                        "obj_proyectil4j8", "obj_proyectil5j8",
                                        "obj_proyectil6j8"}};

class ShotBlast final : public OneShot {
 public:
  ShotBlast() : OneShot("obj_explo_bullet", spr_explo_bullet, 0.2) {}
};

}  // namespace

Shot::Shot(Slot firer) : Actor(kShotTypes[firer]), firer_(firer) {
  sprite = &firer.sprite(kShotSprites);
}

void Shot::created() {
  add_body({.shape = Shape::circle(kRadius),
            .mass = kImpulse / kSpeed,
            .friction = 0,
            .bounce = 1,
            .fixed_rotation = true,
            .bullet = true});
  collides_with<obj_colisionador_naves>().then(&Shot::hit);
  collides_with<PlayerButton>().then(&Shot::ricochet);

  // Shots made once the win screen is up are silent.
  if (!room().exists<WinScreen>()) play(snd_laser_simplej8);
  visible = false;  // until it has turned to face its way
  show_.set(1);
}

void Shot::removed() {
  create<ShotBlast>(position);
  create<GlowBurst>(position);
}

void Shot::hit(Ship& ship) {
  cost_a_point(ship, *this, firer_);
  play(snd_enelblancoj8);
  // The sparks take the colour of the ship that was hit, not of the firer.
  burst(room(), obj_particulas, kSparks, sprite_area(),
        {&ship.slot().sprite(kColourParticles), &spr_part_humo1, &spr_part_neutra});
  remove();
}

void Shot::ricochet() {
  burst(room(), obj_particulas, kSparks, sprite_area(), {&spr_part_humo1, &spr_part_neutra});
  play(snd_bordespelota);
}

}  // namespace kandoria::naves
