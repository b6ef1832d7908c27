/*
 * Sets up the props of the tanks' arena, which mostly just stand there with a sprite and a shape.
 * The hut puffs smoke from an alarm that renews itself, and the barrel blows up.
 */
#include "games/06_tanques/arena.h"

#include "assets/06_tanques.h"
#include "assets/effects.h"
#include "effects/decals.h"
#include "games/kit/blast_rule.h"
#include "runtime/flourish.h"

namespace kandoria::tanques {

Rock::Rock() : Obstacle("obj_piedra_tan", spr_piedra_tan, Shape::circle(35)) {}

Block::Block() : Obstacle("obj_block", spr_block, Shape::box(60, 60)) {}

Bush::Bush() : Obstacle("obj_arbusto_tan", spr_arbusto_tan, Shape::circle(32)) {}

IceHole::IceHole() : Obstacle("obj_colision_tanque", spr_agujero_hielo, Shape::circle(42)) {
  depth = layer::kDecals - 1;
}

Hut::Hut() : Obstacle("obj_obst_copt", spr_cabana, Shape::box(84, 76)) {
  depth = layer::kDecals - 1;  // under its own smoke
}

void Hut::created() {
  Obstacle::created();
  smoke_.set(10);
}

void Hut::smoke() {
  show_rising_smoke(room(), spr_humo, position, {EffectSize::kMedium, kGrey, EffectLayer::kBelow});
  smoke_.set(random().whole(10, 20));
}

Barrel::Barrel()
    : SolidProp("obj_barril_explosivo", spr_barril_explosivo, Shape::circle(kRadius)) {}

// The blast hangs on removal, so whatever calls remove() sets it off. Its explosion can reach
// another barrel, whose step() then removes that one too, so a row can go up in a chain.
void Barrel::removed() {
  create<Explosion>(position).set_scale(2);
  create<DebrisDecal>(position);
  play(snd_explosion);
}

void Barrel::step() {
  if (blast_reaching<Explosion>(*this) != nullptr) remove();
}

}  // namespace kandoria::tanques
