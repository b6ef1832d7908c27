/*
 * Runs the soccer ball from kick to goal. Contacts do the work: a footballer's touch adds an
 * impulse and records the kicker, and a goal area turns that record into a point and starts the
 * kick-off alarm. The alarm replaces the ball with a fresh one, which clears the kicker and the
 * goal flag. Meanwhile each step derives height from speed and rearms the bounce sounds.
 */
#include "games/02_soccer/ball.h"

#include <algorithm>

#include "assets/02_soccer.h"
#include "assets/effects.h"
#include "effects/confetti.h"
#include "effects/solids.h"
#include "games/02_soccer/footballer.h"
#include "games/02_soccer/pitch.h"
#include "match_frame/player_button.h"

namespace kandoria::soccer {
namespace {

constexpr double kKickImpulse = 10;
constexpr double kSoundRearmGap = 32;
constexpr int kGoalConfetti = 16;
constexpr int kKickOffDelay = 90;

// Its scale is its height above the grass.
constexpr double kTakeOffSpeed = 18;
constexpr double kRise = 0.03;
constexpr double kFall = 0.04;
constexpr double kHighest = 1.4;
constexpr double kAirborne = 1.2;
constexpr double kShadowReach = 100;  // units for each whole step of scale

// A running kick flies, and rolls about the length of the pitch; a standing one stays down.
constexpr double kMass = 0.7;
constexpr double kDrag = 0.024;
constexpr double kTopSpeed = 24;

}  // namespace

void Ball::created() {
  sprite = &spr_pelota;
  depth = -1;
  xini = position.x;
  yini = position.y;
  add_body({.shape = Shape::circle(kRadius),
            .mass = kMass,
            .drag = kDrag,
            .spin_drag = kDrag,
            .bounce = 0.25,  // off the net; boards and people are springier
            .top_speed = kTopSpeed,
            .bullet = true});
  collides_with<Footballer>().then(&Ball::kicked_by);
  collides_with<GoalFrame>().then([this] { play_unless_playing(snd_palo); });
  collides_with<Wall>().then([this] { sound_bounce(sonar); });
  collides_with<PlayerButton>().then([this] { sound_bounce(sonarboton); });
  senses<GoalArea>().then(&Ball::score_goal);
}

template <class Solid>
bool Ball::clear_of_nearest() const {
  // With no such solid in the room there is nothing to be near, so the sound may rearm.
  const Solid* solid = room().nearest<Solid>(position);
  return solid == nullptr || distance_to(*solid) > kSoundRearmGap;
}

void Ball::step() {
  rise_or_fall();
  if (state().sonido) sound_landing();
  // Rearming needs a real gap, so a ball that rattles against one wall sounds once. Walls and
  // buttons have separate flags.
  sonar = sonar || clear_of_nearest<Wall>();
  sonarboton = sonarboton || clear_of_nearest<PlayerButton>();
  frame = quienpateo;
}

void Ball::rise_or_fall() {
  // At 0.03 a step the scale goes from 1 to 1.42 in 14 steps: 1.39 is still below the limit, so
  // one more rise is added.
  if (speed() > kTakeOffSpeed) {
    if (!at_least(scale.x, kHighest)) set_scale(scale.x + kRise);
  } else if (!at_most(scale.x, 1)) {
    set_scale(scale.x - kFall);
  }
}

void Ball::sound_landing() {
  if (!at_most(scale.x, kAirborne)) vaasonar = true;
  // The flag is set above 1.2 and spent below it, so a low hop that never passes 1.2 lands
  // silently.
  if (!at_least(scale.x, kAirborne) && vaasonar) {
    play(snd_caepelota);
    vaasonar = false;
  }
}

void Ball::sound_bounce(bool& armed) {
  if (!state().sonido || !armed) return;
  play(snd_bordespelota);
  armed = false;
}

void Ball::kicked_by(const Footballer& kicker) {
  body().apply_impulse(polar(kKickImpulse, direction(kicker.position, position)));
  play(snd_golpepelota);
  quienpateo = kicker.slot().number;
}

void Ball::score_goal() {
  // The ball stays in the room after a goal, so the flag keeps a second touch from scoring again.
  if (gol) return;
  auto& scores = state().puntajeparcial;
  if (quienpateo != 0) ++scores[Slot{quienpateo}];
  shower_confetti(room(), kGoalConfetti);
  // Checked after the point is added, so the winning goal sets no kick-off.
  if (std::ranges::max(scores.values) < kWinningScore) kick_off_.set(kKickOffDelay);
  play(snd_festejogol);
  gol = true;
}

void Ball::kick_off() {
  // The footballers go back even when no new ball follows.
  for (Footballer& footballer : room().all<Footballer>()) footballer.return_to_start();
  if (!room().exists<KickOffMarker>() || !state().juego) return;
  create<Ball>({xini, yini});
  remove();
}

void Ball::draw(Canvas& canvas) {
  draw_self(canvas);
  // At scale 1.42 the shadow lies 42 units right and down; on the ground it is centred on the
  // ball.
  canvas.sprite(spr_sombrapelotaj1, position + (scale - Vec2{1, 1}) * kShadowReach);
  draw_self(canvas);
}

}  // namespace kandoria::soccer
