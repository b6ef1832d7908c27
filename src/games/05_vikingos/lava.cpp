/*
 * Draws a lake of lava across the screen and throws up embers at random places along it, from an
 * alarm that sets itself again.
 */
#include "games/05_vikingos/lava.h"

#include "assets/05_vikingos.h"
#include "effects/particles.h"

namespace kandoria::vikingos {
namespace {

constexpr int kFirstEmber = 10;
constexpr double kEmberHeight = 80;

}  // namespace

void Lava::created() {
  sprite = &spr_lava;
  animation_speed = 0.2;
  depth = layer::kEffects - 2;  // whatever falls in is swallowed
  ember_.set(kFirstEmber);
}

void Lava::emit_ember() {
  create<Ember>({random().real(kScreen.left, kScreen.right), position.y - kEmberHeight});
  ember_.set(random().rounded(1, 3));
}

void Lava::draw(Canvas& canvas) {
  // Copies are laid side by side until the next would start at or beyond the right edge.
  for (Vec2 at = position; at.x < kScreen.right; at.x += sprite->size().x) {
    canvas.sprite(*sprite, at, look());
  }
}

}  // namespace kandoria::vikingos
