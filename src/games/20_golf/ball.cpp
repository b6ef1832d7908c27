/*
 * Takes a ball from the tee to its end: the aim swings until the button is held, and letting go
 * launches the ball with the golfer's power. Contacts then slow it, score it or splash it. A
 * successor comes from the alarm that shoot() sets, or from removed() if the slot has no ball
 * left. Both use start_, the point where this ball appeared, so created() records it before
 * anything can move the ball.
 */
#include "games/20_golf/ball.h"

#include <algorithm>

#include "assets/20_golf.h"
#include "assets/effects.h"
#include "games/20_golf/course.h"
#include "games/20_golf/island.h"
#include "games/kit/spin.h"

namespace kandoria::golf {
namespace {

constexpr Angle kAimStep = 1.5_deg;
constexpr Angle kSteepestAim = 75_deg;
constexpr double kImpulsePerPower = 1.0 / 18000;
constexpr int kNextBallDelay = 5;
constexpr Rect kCourse{-100, -200, 1380, 820};

// Distances from the golfer or its tee point.
constexpr double kShotReach = 10;
constexpr double kNearReach = 16;
constexpr double kAddressReach = 32;

constexpr double kKnockClearance = 5;
constexpr double kGreenBraking = 1.02;
constexpr double kTerraceDamping = 1.2;
constexpr double kHoleBraking = 3;
constexpr double kHoleSpeed = 4;
constexpr int kSplashDrops = 15;

struct BallSlot {
  TypeName type;
  bool always_addressed;  // otherwise only when it appears near its golfer
};

constexpr PerSlot<BallSlot> kBalls{{
    {"obj_bolagolf_42", false},
    {"obj_bolagolf2_42", false},
    {"obj_bolagolf3_42", true},
    {"obj_bolagolf4_42", true},
    {"obj_bolagolf5_42", true},
    {"obj_bolagolf6_42", true},
}};

}  // namespace

Ball* nearest_ball(const Room& room, Slot slot, Vec2 point) {
  // Balls of other slots are left out however close they lie, so one that strays to a foreign tee
  // is not taken for that tee's own.
  return room.nearest<obj_colisionador_bolagolf>(
      point, [slot](const Ball& ball) { return ball.slot() == slot; });
}

Ball::Ball(Slot slot) : Actor(kBalls[slot].type), slot_(slot) {}

void Ball::created() {
  sprite = &spr_bolagolf_42;
  frame = slot_.index();
  depth = kBallDepth;
  start_ = position;
  // A shot spins the ball by a different amount from each tee. Without friction that spin never
  // steers it, and the green does its own braking.
  add_body({.shape = Shape::circle(kRadius),
            .mass = kImpulsePerPower / kSpeedPerPower,
            .spin_drag = 0.02,
            .friction = 0,
            .bounce = 0.3,
            .top_spin = 12,
            .bullet = true});
  declare_contacts();

  // With no golfer in the room golfer_ stays empty. The ball then just swings its aim, since
  // wait_at_tee(), and with it shoot(), is skipped.
  if (Golfer* golfer = player_in<Golfer>(room(), slot_)) {
    golfer_ = *golfer;
    if (kBalls[slot_].always_addressed || distance_to(*golfer) < kAddressReach) golfer->address();
  }
}

void Ball::declare_contacts() {
  collides_with<Island>().then([this] {
    knock();
    velocity.x /= kGreenBraking;
  });
  collides_with<Obstacle>().then(&Ball::knock);
  collides_with<Terrace>().then([this] { velocity.y /= kTerraceDamping; });
  senses<Hole>().then(&Ball::drop_into);
  senses<Water>().then(&Ball::splash);
}

void Ball::removed() {
  // Covers a ball lost before next_ball_ has fired. If the alarm has already teed up the next one,
  // the search finds it and nothing is added.
  if (state().juego && nearest_ball(room(), slot_, start_) == nullptr) create<Ball>(start_, slot_);
}

void Ball::step() {
  // The aim moves before the button is read, so on the frame that fixes it the arrow has already
  // taken its last step.
  if (rotar) swing_aim();
  if (golfer_ && !lanzada) wait_at_tee();
  // After a knock the ball stays mute until it is more than 5 units clear of the solids, so
  // rolling along a green does not repeat the sound.
  if (!puedosonar) puedosonar = clear_of_everything();
  if (!kCourse.contains(position)) remove();
}

// Nothing turns it back during the freeze, so the arrow then goes round and round.
void Ball::swing_aim() {
  if (state().juego) {
    // Left tees swing from 0 to 75 degrees. Right tees swing from -75 to 0, which aim() turns by
    // 180 into 105 to 180. One sweep is 75 / 1.5 = 50 steps.
    const Angle lowest = slot_.on_left() ? 0_deg : -kSteepestAim;
    if (rotacionarco <= lowest) rotacion = true;
    if (rotacionarco >= lowest + kSteepestAim) rotacion = false;
  }
  rotacionarco += rotacion ? kAimStep : -kAimStep;
}

void Ball::wait_at_tee() {
  const bool held = input().held(slot_.key());
  if (state().juego) {
    // A ball that is still moving keeps its aim swinging, even while the button is held.
    if (held && distance_to(*golfer_) < kShotReach && speed() == 0) rotar = false;
    if (input().released(slot_.key()) && distance_to(golfer_->tee()) < kShotReach) shoot();
  }
  // Tested again because shoot() may have launched the ball just above.
  if (!lanzada && distance_to(*golfer_) < kNearReach) {
    cerca = true;
    if (held) golfer_->wind_up();
  }
}

void Ball::shoot() {
  // The body's mass is kImpulsePerPower / kSpeedPerPower, so this impulse gives a speed of power *
  // kSpeedPerPower: a power of 100 leaves at 9.5.
  push_with_spin(*this, polar(golfer_->power() * kImpulsePerPower, aim()));
  golfer_->swing();
  play(snd_golf42_lanzar);
  lanzada = true;
  next_ball_.set(kNextBallDelay);
}

void Ball::tee_up_next() {
  if (state().juego && golfer_) create<Ball>(start_, slot_);
}

bool Ball::clear_of_everything() const {
  return std::min({distance_to<Island>(), distance_to<Obstacle>(), distance_to<RightCorner>(),
                   distance_to<Terrace>()}) > kKnockClearance;
}

void Ball::knock() {
  if (puedosonar) play(snd_golpebola42);
  puedosonar = false;
}

void Ball::drop_into(Hole& hole) {
  // The hole outlasts its island, so without this a second ball could still score in it.
  if (hole.entro) return;
  velocity.x /= kHoleBraking;
  // Only sideways speed decides, after the braking. A ball arriving at 11 is cut to 3.67 and drops
  // in; one at 13 is cut to 4.33 and carries on, slowed.
  if (std::abs(velocity.x) >= kHoleSpeed) return;

  play(snd_golf42_adentro);
  room().shared<CourseState>().bajar = true;
  ++state().puntajeparcial[slot_];
  hole.entro = true;
  remove();
}

void Ball::splash() {
  for (int i = 0; i < kSplashDrops; ++i) create<WaterDrop>(random().point_in(sprite_area()));
  play(snd_splash);
  remove();
}

void Ball::draw(Canvas& canvas) {
  draw_self(canvas);
  if (!lanzada && golfer_ && distance_to(golfer_->tee()) < kNearReach) {
    canvas.sprite(slot_.sprite(kAimArrows), position, {.angle = aim()});
  }
}

}  // namespace kandoria::golf
