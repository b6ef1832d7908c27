/*
 * Climbs the hall and spits a ball sideways as it draws level with armours on the side it has
 * chosen. Each flyer picks its looks, speed and lanes when it is created, and its side shortly
 * after. Past the top it creates a successor below and removes itself, so the chain goes on.
 */
#include "games/26_armaduras/flyer.h"

#include <functional>

#include "assets/26_armaduras.h"
#include "games/26_armaduras/armour.h"
#include "games/26_armaduras/ball.h"

namespace kandoria::armaduras {
namespace {

constexpr Range kClimb{6, 10};
constexpr double kClimbPerWingFrame = 30;
constexpr double kSpitAnimation = 0.2;
constexpr int kSideDelay = 2;
constexpr int kLanesPerSparedLane = 5;
constexpr double kHandOverY = -100;
constexpr Range kSuccessorY{850, 1200};
constexpr double kAimAbove = 16;  // the armour's position
// Either way, so the window is 10 high. A climb of at most 10 a frame does not normally step over
// it, and a slow one can land in it twice, hence dispare.
constexpr double kAimTolerance = 5;
constexpr double kMouthReach = 50;
constexpr double kLeft = -1;
constexpr double kRight = 1;

}  // namespace

void Flyer::created() {
  species_ = random().pick<Species>(
      {{&spr_volador1_idle, &spr_volador1_dispara}, {&spr_volador2_idle, &spr_volador2_dispara}});
  velocidad = random().real(kClimb);
  // Needs velocidad for the wing speed, and sets the sprite whose box the body takes.
  flap();
  add_body({.kind = BodyKind::kKinematic, .shape = Shape::box(*sprite->box)});
  choose_side_.set(kSideDelay);
  for (Lane& lane : lanes_) lane.disparar = !random().one_in(kLanesPerSparedLane);
}

void Flyer::choose_side() {
  const auto on_left = [](const Armour& armour) { return armour.slot().on_left(); };
  // With no armour on either side, this branch wins and it faces right.
  if (!room().find<Armour>(on_left)) {
    scale.x = kRight;
  } else if (!room().find<Armour>(std::not_fn(on_left))) {
    scale.x = kLeft;
  } else {
    scale.x = random().pick({kLeft, kRight});
  }
}

void Flyer::step() {
  if (!state().juego) return;
  position.y -= velocidad;
  if (position.y < kHandOverY) {
    create<Flyer>({position.x, random().real(kSuccessorY)});
    remove();
    // One that has handed over must not spit as well.
    return;
  }
  for (Lane& lane : lanes_) {
    if (lane.disparar && !lane.dispare && level_with(scale.x == kLeft ? lane.left : lane.right)) {
      spit();
      lane.dispare = true;
    }
  }
}

bool Flyer::level_with(Slot target) const {
  const Armour* armour = player_in<Armour>(room(), target);
  // An absent armour draws no fire. Both points share an x, so only height counts: for an armour
  // at 400, the flyer must be between 379 and 389.
  return armour != nullptr &&
         distance_to(Vec2{position.x, armour->position.y - kAimAbove}) < kAimTolerance;
}

void Flyer::spit() {
  create<Ball>(position + Vec2{kMouthReach * scale.x, 0}, scale.x);
  animation_speed = kSpitAnimation;
  // A second ball during the spitting animation does not restart it.
  if (sprite != species_.idle) return;
  sprite = species_.spitting;
  frame = 0;
}

void Flyer::animation_ended() {
  if (sprite == species_.spitting) flap();
}

void Flyer::flap() {
  sprite = species_.idle;
  animation_speed = velocidad / kClimbPerWingFrame;
}

}  // namespace kandoria::armaduras
