/*
 * Patrols a goalkeeper between two heights while the ball is in play, and returns it to its start
 * otherwise. Each step reads the ball first, then picks the direction, then moves. Contact with
 * the ball only decides whether the crowd sounds; the bounce is left to the physics.
 */
#include "games/02_soccer/goalkeeper.h"

#include "assets/02_soccer.h"
#include "assets/effects.h"
#include "games/02_soccer/ball.h"
#include "games/02_soccer/footballer.h"
#include "games/kit/shadow.h"

namespace kandoria::soccer {
namespace {

constexpr double kRadius = 28;
constexpr double kTopTurn = 240;
constexpr double kBottomTurn = 496;
constexpr double kSoundRearmGap = 32;
constexpr double kShotSpeed = 5;  // stopping anything slower is no save

}  // namespace

void Goalkeeper::created() {
  sprite = &spr_arquero_fut;
  xinicial = position.x;
  yinicial = position.y;
  add_body({.kind = BodyKind::kKinematic,
            .shape = Shape::circle(kRadius),
            .friction = 0,
            .bounce = 0.7});
  collides_with<Ball>().then(&Goalkeeper::save);
  collides_with<Footballer>();
}

void Goalkeeper::step() {
  if (const Ball* ball = room().oldest<Ball>()) watch(*ball);
  // Between the two limits the direction is kept. The turn comes one step after crossing, so the
  // overshoot is at most 2 units.
  if (!at_least(position.y, kTopTurn)) direccion = Way::kDown;
  if (!at_most(position.y, kBottomTurn)) direccion = Way::kUp;
  if (moverme) position.y += direccion == Way::kDown ? velocidad : -velocidad;
}

void Goalkeeper::watch(const Ball& ball) {
  moverme = ball.in_play();
  // Until someone has touched the new ball, the keeper is held at its start.
  if (!moverme) position = {xinicial, yinicial};
  if (distance_to(ball) > kSoundRearmGap) puedosonar = true;
}

void Goalkeeper::save(const Ball& ball) {
  // Stays silent until the ball has been more than 32 units away since the last groan.
  if (!state().sonido || !puedosonar || playing(snd_oh)) return;
  if (ball.speed() <= kShotSpeed || ball.scored()) return;
  play(snd_oh);
  puedosonar = false;
}

void Goalkeeper::draw(Canvas& canvas) { draw_with_shadow(canvas, *this, spr_sombraj1j1); }

}  // namespace kandoria::soccer
