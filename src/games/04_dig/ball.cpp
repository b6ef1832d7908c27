/*
 * Cycles a ball on a chain between two sensors. Touching the lower one starts the climb and draws
 * the speed and delay of the next drop; touching the upper one lets it drop once the delay has run
 * out. When the mole of its slot is gone, the ball and chain sink out of view instead.
 */
#include "games/04_dig/ball.h"

#include <utility>

#include "assets/04_dig.h"
#include "games/04_dig/mole.h"

namespace kandoria::dig {
namespace {

constexpr Range kDropSpeed{15, 30};
constexpr Range kFirstCountdown{30, 120};
constexpr Range kCountdown{50, 200};
constexpr double kSinkSpeed = 8;
constexpr double kClearOfBottom = 5;
constexpr double kGoneAtX = 1500;
constexpr int kFirstTickFrames = 10;
constexpr int kTickFrames = 20;

struct BallSlot {
  TypeName type;
  double climb_speed;
  double countdown_step;
};

// The last slot climbs and counts twice as fast: a countdown of 100 lasts 200 steps at 0.5 but 100
// at 1.
constexpr PerSlot<BallSlot> kBalls{{
    {"bola1_j5", 5, 0.5},
    {"bola2_j5", 5, 0.5},
    {"bola3_j5", 5, 0.5},
    {"bola4_j5", 5, 0.5},
    {"bola5_j5", 5, 0.5},
    {"bola6_j5", 10, 1},
}};

}  // namespace

Ball::Ball(Slot slot) : Actor(kBalls[slot].type), slot_(slot) {}

void Ball::created() {
  sprite = &spr_bolaj5;
  frame = slot_.index();
  depth = kDepth;
  add_body({.kind = BodyKind::kKinematic, .shape = Shape::circle(kRadius)});
  senses<UpperSensor>().then(&Ball::reach_top);
  senses<LowerSensor>().then(&Ball::reach_bottom);
  variablebajar = random().real(kDropSpeed);
  tiempobajar = random().real(kFirstCountdown);
  tick_.set(kFirstTickFrames);
}

void Ball::step() {
  // Sinking does not depend on play being on, so the ball leaves even after the match has stopped.
  if (player_in<Mole>(room(), slot_) == nullptr) {
    sink();
  } else if (state().juego) {
    work();
  }
  if (position.x > kGoneAtX) remove();
}

void Ball::work() {
  // The dropping state also covers the wait at the top. The countdown already runs during the
  // climb, so a slow climb can use it up and the drop follows at once.
  if (movimiento == Motion::kDropping && tiempobajar <= 0) position.y += variablebajar;
  if (movimiento == Motion::kClimbing) position.y -= kBalls[slot_].climb_speed;
  if (tiempobajar > -1) tiempobajar -= kBalls[slot_].countdown_step;
  if (distance_to<LowerSensor>() > kClearOfBottom) puedosonarcaida = true;
}

void Ball::sink() {
  position.y += kSinkSpeed;
  tick_.stop();
  // The chain reaches above the ball, so removal waits until its top has passed the bottom of the
  // screen.
  const double end_of_chain = position.y + spr_cadenaj5.bounds.top;
  if (end_of_chain > kScreen.bottom) remove();
}

void Ball::reach_top() {
  movimiento = Motion::kDropping;
  // Allows one hurt per drop; the mole clears it when hit.
  puedolastimar = true;
}

void Ball::reach_bottom() {
  movimiento = Motion::kClimbing;
  variablebajar = random().real(kDropSpeed);
  tiempobajar = random().real(kCountdown);
  // The flag returns only when the ball is over 5 units from the sensor, so one landing gives one
  // thud.
  if (std::exchange(puedosonarcaida, false)) play(snd_bajoj5);
}

void Ball::tick() {
  if (movimiento == Motion::kClimbing && state().juego) play(snd_tictacj5);
  // Set again even when silent, so that ticking can resume with the next climb.
  tick_.set(kTickFrames);
}

void Ball::draw(Canvas& canvas) {
  canvas.sprite(spr_cadenaj5, position);
  draw_self(canvas);
}

}  // namespace kandoria::dig
