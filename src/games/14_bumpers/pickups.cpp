/*
 * Runs the pickups of the bumper game. The controller tops up both kinds at random points within
 * one area, weapons in every step and ring bursts on a one in 50 draw. A ring burst handles its
 * own contact with a bumper, while a weapon is sensed by the bumper, which arms itself and removes
 * it.
 */
#include "games/14_bumpers/pickups.h"

#include "assets/14_bumpers.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "games/14_bumpers/bumper.h"
#include "games/14_bumpers/shot.h"
#include "runtime/flourish.h"

namespace kandoria::bumpers {
namespace {

constexpr Ring kRing{.rounds = 1, .distancia = 120, .impulse = SharedState::fuerzadisparo};
constexpr Rect kPickupArea{154, 148, 1126, 572};
constexpr double kClearance = 150;  // a pickup is raced for, and never drops into a lap
constexpr double kWeaponRadius = 26;
constexpr double kWeaponTurn = 1;  // clockwise
constexpr double kRingTurn = 2;
constexpr int kMostWeapons = 2;
constexpr int kRingOdds = 50;
constexpr double kGlintReach = 50;
constexpr int kFirstGlint = 2;
constexpr int kGlintFrames = 10;
constexpr int kGlintOdds = 5;

}  // namespace

WeaponPickup::WeaponPickup()
    : TurningPickup("obj_ganardisparos_new", spr_ganardisparos_new, Shape::circle(kWeaponRadius),
                    kWeaponTurn) {}

void WeaponPickup::created() {
  TurningPickup::created();
  animation_speed = 0.1;
  glint_.set(kFirstGlint);
}

void WeaponPickup::glint() {
  create<Glint>(random().point_near(position, kGlintReach));
  // Setting the alarm again from its own handler keeps the glints coming, at about frames 2, 12,
  // 22 and so on after creation.
  glint_.set(kGlintFrames);
}

RingBurstPickup::RingBurstPickup()
    : RingPickup("obj_disparocircular_new", spr_disparocircular_new, kRingTurn, kRing) {}

void RingBurstPickup::created() {
  RingPickup::created();
  collides_with<obj_colisionador_bumpers>().then(&RingBurstPickup::touched_by);
}

void RingBurstPickup::step() {
  const bool crearbrillo = random().one_in(kGlintOdds);
  if (crearbrillo) create<Glint>(random().point_near(position, kGlintReach));
  RingPickup::step();
}

void RingBurstPickup::touched_by(Bumper& bumper) {
  // Only a touch that finds the pickup unspent fires. The shots carry the toucher's slot, so they
  // pass through that bumper until they have come clear of it. The ring is shown for a later touch
  // as well.
  if (!spent()) {
    const Slot proyectilcrear = bumper.slot();
    fire_ring<Shot>(proyectilcrear);
    play(snd_super_laserj8);
  }
  show_ring(room(), spr_anillo, position, {.size = EffectSize::kLarge});
}

Controller::Controller() : PickupSpawner("obj_controladorj14", kClearance) {}

void Controller::step() {
  top_up<WeaponPickup>(kMostWeapons, random().point_in(kPickupArea));
  const bool creardisparocircular = random().one_in(kRingOdds);
  if (creardisparocircular) top_up<RingBurstPickup>(1, random().point_in(kPickupArea));
}

}  // namespace kandoria::bumpers
