#include "games/14_bumpers/shot.h"

#include "assets/14_bumpers.h"
#include "assets/effects.h"
#include "games/14_bumpers/bumper.h"

namespace kandoria::bumpers {
namespace {

// Were it as heavy as its impulse suggests, one pair would plough a bumper right off the floor. It
// is lighter than a bumper, and its top speed takes the rest of the impulse.
constexpr double kRadius = 12;
constexpr double kMass = 0.5;
constexpr double kSpeed = 14;

constexpr PerSlot<TypeName> kShotTypes{{"obj_proyectilj8_new", "obj_proyectil2j8_new",
                                        "obj_proyectil3j14", "obj_proyectil4j14",
                                        "obj_proyectil5j14", "obj_proyectil6j14"}};

}  // namespace

Shot::Shot(Slot firer) : Actor(kShotTypes[firer]), firer_(firer), faces_its_way_(firer != Slot{6}) {
  sprite = &firer.sprite(kShotSprites);
}

void Shot::created() {
  add_body({.shape = Shape::circle(kRadius),
            .mass = kMass,
            .top_speed = kSpeed,
            .fixed_rotation = faces_its_way_,
            .bullet = true});
  if (state().juego) play(snd_laser_simplej8);
}

void Shot::step() {
  if (leaving_firer_) {
    const Bumper* firer = player_in<Bumper>(room(), firer_);
    leaving_firer_ = firer != nullptr && overlaps(*firer);
  }
  if (faces_its_way_) angle = direction(velocity);
}

}  // namespace kandoria::bumpers
