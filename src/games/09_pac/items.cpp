/*
 * Defines the things that lie in the hamper, all on static round bodies made by Item::created().
 * Fruit and power-ups act on the eater that touches them and then remove themselves, while a bomb
 * only removes itself and leaves the daze to the eater.
 */
#include "games/09_pac/items.h"

#include "assets/09_pac.h"
#include "effects/animations.h"
#include "games/09_pac/eater.h"

namespace kandoria::pac {
namespace {

constexpr int kGlintsOfAFruit = 10;

}  // namespace

void Item::created() {
  // The radius comes from the picture, so the sprite must be set first, as the constructor does.
  add_body({.kind = BodyKind::kStatic, .shape = Shape::circle(bounds().width() / 2)});
}

Fruit::Fruit() : Item("obj_comidaj1", spr_comida) {}

void Fruit::created() {
  Item::created();
  frame = random().whole(0, sprite->frame_count() - 1);
  senses<Eater>().then([this](const Eater& eater) {
    ++eater.score();
    play(snd_fruta);
    remove();
  });
}

void Fruit::removed() {
  // Runs on every removal, whether or not an eater caused it.
  for (int i = 0; i < kGlintsOfAFruit; ++i) create<Glint>(random().point_in(sprite_area()));
}

PowerUp::PowerUp() : Item("obj_poderj1", spr_poder) {}

void PowerUp::created() {
  Item::created();
  play(snd_bien);
  senses<Eater>().then([this](Eater& eater) {
    eater.boost();
    play(snd_poder_pac);
    remove();
  });
}

Bomb::Bomb() : Item("obj_bomb_pac", spr_bomb_pac) {}

void Bomb::created() {
  Item::created();
  animation_speed = 0.15;
  senses<obj_colisionador_pac>().then(&Instance::remove);
}

void Bomb::removed() { create<Explosion>(position); }

Obstacle::Obstacle() : Item("obj_obstaculoj1_", spr_obstaculo) {}

}  // namespace kandoria::pac
