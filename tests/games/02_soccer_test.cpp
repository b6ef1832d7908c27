/*
 * Checks game 2 by moving footballers and the ball into place, then stepping frames and reading
 * the score, sounds and positions. Two helpers set the scene: touch_ball makes a slot the last
 * kicker, and put_ball then moves the ball, so a goal can be credited without playing up to it.
 * The ball is replaced after a goal, so tests that go on past one ask the match for the newest
 * ball again.
 */
#include "assets/02_soccer.h"
#include "assets/effects.h"
#include "games/02_soccer/ball.h"
#include "games/02_soccer/footballer.h"
#include "games/02_soccer/goalkeeper.h"
#include "support/match.h"

namespace kandoria::soccer {
namespace {

constexpr int kSoccer = 2;
constexpr Vec2 kSpot{640, 368};
constexpr Vec2 kInLeftGoal{150, 300};
constexpr Vec2 kInRightGoal{1130, 300};

// Places the footballer below the ball with the two circles overlapping by 4 units, so that the
// next frames register a touch. The ball may be moving afterwards, which is why callers follow
// with put_ball.
void touch_ball(Match& match, int slot) {
  match.player<Footballer>(slot).position =
      match.newest<Ball>().position + Vec2{0, Footballer::kRadius + Ball::kRadius - 4};
  match.step(2);
}

// Leaving out the velocity stops the ball dead.
void put_ball(Match& match, Vec2 at, Vec2 velocity = {}) {
  auto& ball = match.newest<Ball>();
  ball.position = at;
  ball.velocity = velocity;
}

TEST(Soccer, FootballersTurnTheirOwnWayRunAlongTheirFrontAndStopDead) {
  for (const auto& [slot, turn] : {std::pair{1, -4_deg}, {2, 4_deg}}) {
    Match match(kSoccer, 2);
    const auto& footballer = match.player<Footballer>(slot);
    // The front is predicted before any step: ten idle frames at 4 degrees turn it by 40, and the
    // run must then follow that line.
    const Angle front = footballer.front() + turn * 10;
    const Vec2 start = footballer.position;

    match.step(10);
    match.hold(slot, 40);
    EXPECT_GT(distance(start, footballer.position), 150);
    EXPECT_LT(abs(turn_between(front, direction(start, footballer.position))), 0.1_deg);
    EXPECT_EQ(footballer.speed(), 0);
    EXPECT_EQ(match.heard(snd_camina), 2);
  }
}

TEST(Soccer, ARunningKickMakesTheBallFlyInTheKickersColour) {
  Match match(kSoccer, 2);
  const auto& ball = match.newest<Ball>();
  auto& kicker = match.player<Footballer>(2);
  kicker.position = {1000, 200};
  kicker.angle = 0_deg;
  // The ball lies to the left of a kicker at angle 0, so this slot's front points opposite to its
  // angle.
  put_ball(match, {800, 200});

  match.down(2);
  ASSERT_TRUE(match.step_until([&] { return ball.scale.x > 1.2; }, 60));
  EXPECT_EQ(ball.frame, 2);
  match.up(2);
  EXPECT_TRUE(match.step_until([&] { return at_most(ball.scale.x, 1); }, 40));
  EXPECT_EQ(match.heard(snd_caepelota), 1);
}

TEST(Soccer, EitherGoalScoresOnceForTheLastKickerAndANewBallFollows) {
  for (const Vec2 goal : {kInLeftGoal, kInRightGoal}) {
    Match match(kSoccer, 3);
    const Vec2 start = match.player<Footballer>(3).position;
    touch_ball(match, 1);
    // Slot 3 touches after slot 1, so the point must go to slot 3 alone, whichever goal the ball
    // enters.
    touch_ball(match, 3);
    put_ball(match, goal);
    match.step(90);
    EXPECT_EQ(match.state().puntajeparcial, (PerSlot<int>{{0, 0, 1}}));
    EXPECT_EQ(match.heard(snd_festejogol), 1);
    EXPECT_TRUE(match.newest<Ball>().scored());

    // The scored ball stays for 90 frames; this one replaces it and puts the footballers back.
    match.step();
    EXPECT_EQ(match.count<Ball>(), 1);
    EXPECT_EQ(match.newest<Ball>().position, kSpot);
    EXPECT_EQ(match.player<Footballer>(3).position, start);
    match.step();
    EXPECT_NEAR(match.newest<Goalkeeper>().position.y, kSpot.y, 0.01);
  }
}

TEST(Soccer, AnUntouchedBallScoresForNobodyAndTheWinningGoalHasNoKickOff) {
  Match match(kSoccer, 2);
  put_ball(match, kInLeftGoal);
  match.step(91);
  EXPECT_EQ(match.state().puntajeparcial, PerSlot<int>{});
  ASSERT_EQ(match.newest<Ball>().position, kSpot);

  // The next goal makes 4 and wins. The 120 frames outlast the 91 of a usual restart, so a scorer
  // still near its place shows that none happened.
  match.score(1) = 3;
  touch_ball(match, 1);
  const Vec2 scorer = match.player<Footballer>(1).position;
  put_ball(match, kInLeftGoal);
  match.step(120);
  EXPECT_EQ(match.winner(), 1);
  EXPECT_LT(distance(match.player<Footballer>(1).position, scorer), 10);
}

TEST(Soccer, KeepersStopAShotAndPaceOnceTheBallIsInPlay) {
  Match match(kSoccer, 2);
  const auto& keeper = match.newest<Goalkeeper>();
  put_ball(match, kSpot + Vec2{250, 0}, {15, 0});
  match.step(30);
  EXPECT_EQ(match.heard(snd_oh), 1);
  EXPECT_FALSE(match.newest<Ball>().scored());
  EXPECT_NEAR(keeper.position.y, kSpot.y, 0.01);

  put_ball(match, kSpot);
  touch_ball(match, 1);
  put_ball(match, kSpot - Vec2{0, 200});
  // Starts as a single point and widens with each frame; the keeper must cover 130 units either
  // side of 368, from 238 to 498.
  Range paced{kSpot.y, kSpot.y};
  for (int i = 0; i < 300; ++i) {
    match.step();
    paced = {std::min(paced.low, keeper.position.y), std::max(paced.high, keeper.position.y)};
  }
  EXPECT_NEAR(paced.low, 238, 0.01);
  EXPECT_NEAR(paced.high, 498, 0.01);
}

TEST(Soccer, AFootballerStaysOutOfTheGoalButReachesAnyBallThatHasNotScored) {
  Match match(kSoccer, 2);
  auto& footballer = match.player<Footballer>(1);
  footballer.position = {300, 280};
  footballer.angle = 180_deg;
  put_ball(match, {181, 280});
  match.hold(1, 80);
  EXPECT_EQ(match.score(1), 1);
  EXPECT_GT(footballer.position.x, 180 + Footballer::kRadius - 1);
}

TEST(Soccer, TheBallNeverLeavesThePitchInAScrum) {
  constexpr Rect kPitchAndGoals{110, 66, 1170, 670};
  Match match(kSoccer, 6);
  match.set_pilots(kSlots);
  // The condition looks for a ball outside the area, so false means that none was seen in 4000
  // frames.
  EXPECT_FALSE(match.step_until(
      [&] { return !kPitchAndGoals.contains(match.newest<Ball>().position); }, 4000));
}

}  // namespace
}  // namespace kandoria::soccer
