/*
 * A launcher's alarm makes lances and hands each its own Flight, which both keep by reference, so
 * that a Flight must outlive them.
 */
#include "games/27_arana/lance.h"

#include "assets/27_arana.h"
#include "assets/effects.h"
#include "effects/particles.h"

namespace kandoria::arana {
namespace {

constexpr int kBurstParticles = 30;
constexpr int kLastFrame = 4;
constexpr int kShortestPause = 180;  // between two throws
constexpr int kLongestPause = 360;

}  // namespace

void Lance::created() {
  sprite = &spr_lanza_j23;
  frame = random().whole(0, kLastFrame);
  add_body(
      {.kind = BodyKind::kKinematic, .shape = Shape::box(*sprite->box), .fixed_rotation = true});
  body().set_rotation(flight_.rotation);
}

void Lance::removed() {
  // Whatever its height: a lance that goes above or below the room still bursts at its edge.
  if (position.x <= kScreen.left || position.x >= kScreen.right) return;
  burst(room(), obj_particulaslentas, kBurstParticles, sprite_area(),
        {&spr_part_humo1, &spr_part_madera1});
}

void Lance::step() {
  position.x += flight_.speed;
  if (!state().juego) remove();
}

void Lance::outside_room() {
  // The product is positive only beyond exit_x in the direction of flight. From the left, birth at
  // -50 gives (-50 - 100) * 5 = -750 and the lance stays; at 1300 it gives 6000 and the lance
  // goes.
  if ((position.x - flight_.exit_x) * flight_.speed > 0) remove();
}

void Launcher::created() { next_throw_.set(random().rounded(flight_.first_throw)); }

void Launcher::throw_lance() {
  if (state().juego) {
    create<Lance>({flight_.entry_x, position.y + random().real(-kSpread, kSpread)}, flight_);
  }
  // Set outside the check, so that throws resume after a halt in play.
  next_throw_.set(random().whole(kShortestPause, kLongestPause));
}

}  // namespace kandoria::arana
