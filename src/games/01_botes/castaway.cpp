/*
 * A stationary man who waits for a boat, sending out a ripple every 120 frames. The first contact
 * scores for that boat, plays a rescue sound and removes him.
 */
#include "games/01_botes/castaway.h"

#include "assets/01_botes.h"
#include "games/01_botes/boat.h"
#include "games/01_botes/ripple.h"

namespace kandoria::botes {
namespace {

constexpr int kFramesBetweenRipples = 120;
constexpr std::array kRescueSounds{&snd_salvado1, &snd_salvado2};

}  // namespace

void Castaway::created() {
  sprite = &spr_hombrecito;
  animation_speed = 0.1;
  solid = true;  // the next man is not placed on top of this one
  add_body({.kind = BodyKind::kStatic, .shape = Shape::circle(kRadius)});
  senses<Boat>().then(&Castaway::board);
  next_ripple_.set(kFramesBetweenRipples);
}

void Castaway::board(const Boat& boat) {
  ++boat.score();
  play(kRescueSounds);
  remove();
}

void Castaway::ripple() {
  create<Ripple>(position);
  // Set again each time, which keeps the ripples coming.
  next_ripple_.set(kFramesBetweenRipples);
}

void Castaway::draw(Canvas& canvas) {
  // Drawn first, so that the man appears on top of it.
  canvas.sprite(spr_flota, position);
  draw_self(canvas);
}

}  // namespace kandoria::botes
