/*
 * Supplies the match with weapon and ring-burst pickups and scatters glints over the screen. The
 * controller draws one random point a step and offers it to both kinds, each with its own limit. A
 * ring burst handles its own touch and fires for the ship's slot, while a weapon pickup is sensed
 * by the ship, which arms itself and removes it.
 */
#include "games/08_naves/pickups.h"

#include "assets/08_naves.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "games/08_naves/ship.h"
#include "games/08_naves/shot.h"
#include "match_frame/win_screen.h"

namespace kandoria::naves {
namespace {

constexpr Ring kRing{.rounds = 2, .distancia = 130, .impulse = Shot::kImpulse};
constexpr Rect kPickupArea{100, 60, 1180, 660};
constexpr double kClearance = 220;  // a pickup is raced for, and never drops into a lap
constexpr double kWeaponRadius = 21;
constexpr double kWeaponTurn = -2;  // body rotation a frame: it turns counterclockwise
constexpr double kRingTurn = 2;
constexpr int kMostWeapons = 2;
constexpr int kRingOdds = 50;
// Shrinks the screen by 20 units on each side, which keeps the glints off its very edge.
constexpr Rect kGlintArea = kScreen.grown(-20);
constexpr int kFirstGlint = 10;
constexpr int kLongestGlintWait = 20;

}  // namespace

WeaponPickup::WeaponPickup()
    : TurningPickup("obj_ganardisparos", spr_ganardisparos, Shape::circle(kWeaponRadius),
                    kWeaponTurn) {}

RingBurstPickup::RingBurstPickup()
    : RingPickup("obj_disparocircular", spr_disparocircular, kRingTurn, kRing) {}

void RingBurstPickup::created() {
  RingPickup::created();
  animation_speed = 0.2;
  collides_with<obj_colisionador_naves>().then(&RingBurstPickup::touched_by);
}

void RingBurstPickup::touched_by(Ship& ship) {
  // Once the pickup is spent, another ship's touch fires no second ring.
  if (spent()) return;
  fire_ring<Shot>(ship.slot());
  play(snd_super_laserj8);
}

Controller::Controller() : PickupSpawner("obj_controladorj8", kClearance) {}

void Controller::created() {
  PickupSpawner::created();
  glint_.set(kFirstGlint);
}

void Controller::step() {
  const Vec2 crear = random().point_in(kPickupArea);
  top_up<WeaponPickup>(kMostWeapons, crear);
  const bool creardisparocircular = random().one_in(kRingOdds);
  // The odds are rolled every step, so an absent ring burst gets a try about once in fifty steps.
  if (creardisparocircular) top_up<RingBurstPickup>(1, crear);
}

void Controller::glint() {
  if (!room().exists<WinScreen>()) create<Glint>(random().point_in(kGlintArea));
  // Set again even while the win screen holds the glints back, since the alarm would otherwise
  // stop for good.
  glint_.set(random().rounded(1, kLongestGlintWait));
}

}  // namespace kandoria::naves
