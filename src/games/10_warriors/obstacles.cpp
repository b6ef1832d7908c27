/*
 * Gives blocks and platforms their static bodies and pictures, and has a block ask the mace that
 * touches it to sound.
 */
#include "games/10_warriors/obstacles.h"

#include "assets/10_warriors.h"
#include "games/10_warriors/mace.h"

namespace kandoria::warriors {

void Block::created() {
  // The pictures change over at 46: a side of 45 scales the small one by 45 / 28, a side of 46 the
  // large one by 46 / 64.
  const bool small = side_ < (kSmallSide + kSide) / 2;
  sprite = small ? &spr_obst_cuad_small : &spr_obst_cuad;
  set_scale(side_ / (small ? kSmallSide : kSide));
  add_body({.kind = BodyKind::kStatic, .shape = Shape::box(side_, side_)});
  collides_with<obj_padre_mazas>().then([](Mace& mace) { mace.knock_on_block(); });
}

void Platform::created() {
  sprite = &spr_plataforma;
  depth = 1;
  add_body({.kind = BodyKind::kStatic, .shape = Shape::box(kSize.x, kSize.y)});
}

}  // namespace kandoria::warriors
