/*
 * Turns a hit on a barrel into what the barrel leaves behind. A ball or a blast only removes the
 * barrel; the removed() of its colour then creates the explosion and the debris. That new
 * explosion can reach further barrels through their own step(), so barrels can go off in a chain.
 */
#include "games/16_paintball/barrels.h"

#include "assets/16_paintball.h"
#include "effects/decals.h"
#include "games/16_paintball/ball.h"
#include "games/kit/blast_rule.h"

namespace kandoria::paintball {
namespace {

constexpr double kRadius = 22;
constexpr double kSmokeSpread = 40;

}  // namespace

Barrel::Barrel(TypeName type, const Sprite& picture)
    : SolidProp(type, picture, Shape::circle(kRadius)) {}

void Barrel::created() {
  // The override replaces the base's set-up, so it has to call it.
  SolidProp::created();
  collides_with<Ball>().then([this] { remove(); });
}

void Barrel::step() {
  if (blast_reaching<Explosion>(*this) != nullptr) remove();
  if (blast_reaching<BigExplosion>(*this) != nullptr) remove();
}

RedBarrel::RedBarrel() : Barrel("obj_barril_red", spr_barril_red) {}

void RedBarrel::removed() {
  create<BigExplosion>(position);
  create<DebrisDecal>(position);
}

BlueBarrel::BlueBarrel() : Barrel("obj_barril_blue", spr_barril_blue) {}

void BlueBarrel::removed() {
  create<Explosion>(position);
  create<DebrisDecal>(position);
  create<PoisonSource>(position);
}

PoisonSource::PoisonSource()
    : SolidProp("obj_barr_vene_explo", spr_barr_vene_explo, Shape::circle(kRadius)) {}

void PoisonSource::created() {
  SolidProp::created();
  depth = layer::kDecals;  // its puddle lies under everything that stands or has fallen
  smoke_.set(random().whole(10, 100));
}

void PoisonSource::smoke() {
  // The alarm is set again on each puff, 5 to 20 frames ahead; without this there would be a
  // single puff.
  smoke_.set(random().whole(5, 20));
  create<ToxicSmoke>(random().point_near(position, kSmokeSpread));
}

ToxicSmoke::ToxicSmoke() : OneShot("obj_humo_tox", spr_humo_tox, 0.15) {}

}  // namespace kandoria::paintball
