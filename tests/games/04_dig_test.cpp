/*
 * Checks game 4, where each slot has a mole that can duck and a ball that drops on it and climbs
 * back. Tests wait for a point in the ball's cycle, tap at a chosen frame and read the score,
 * sounds or sprite. The exact frame counts matter: a tap takes up time of its own, besides the
 * frames stepped.
 */
#include "assets/04_dig.h"
#include "assets/effects.h"
#include "effects/decals.h"
#include "games/04_dig/ball.h"
#include "games/04_dig/mole.h"
#include "support/match.h"

namespace kandoria::dig {
namespace {

constexpr int kDig = 4;

TEST(Dig, ADuckLastsThirtyFramesAndTheNextWaitsForFortyFive) {
  Match match(kDig, 2);
  const auto& mole = match.player<Mole>(1);
  match.tap(1);
  match.step(28);
  EXPECT_EQ(mole.sprite, &spr_jugador1j5_aga);
  EXPECT_EQ(mole.frame, 1);
  match.step();
  EXPECT_EQ(mole.sprite, &spr_jugador1j5);

  match.step(12);
  match.tap(1);
  // This tap comes too early and is refused without a sound; the one straight after it ducks.
  // Three taps therefore give two sounds.
  EXPECT_FALSE(mole.ducking());
  match.tap(1);
  EXPECT_TRUE(mole.ducking());
  EXPECT_EQ(match.heard(snd_lanzarj2), 2);
}

TEST(Dig, EachDropOnAStandingMoleCostsOnePoint) {
  Match match(kDig, 2);
  const auto& ball = match.player<Ball>(1);
  for (const int score : {-1, -2}) {
    // Waiting for the ball to be low and then high again takes in one whole drop, which must cost
    // a single point.
    ASSERT_TRUE(match.step_until([&] { return ball.position.y > 500; }));
    ASSERT_TRUE(match.step_until([&] { return ball.position.y < 100; }));
    EXPECT_EQ(match.score(1), score);
  }
}

TEST(Dig, ADuckAQuarterOfASecondIntoAnyDropIsSafeAndTheSixthMoleHasLonger) {
  for (const auto& [slot, frames_late] : {std::pair{1, 14}, {6, 15}}) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      Match match(kDig, 6, {.seed = seed});
      const auto& ball = match.player<Ball>(slot);
      const double rest = ball.position.y;
      // The first frame below the resting height marks the start of the drop, whenever the seed
      // lets it fall.
      ASSERT_TRUE(match.step_until([&] { return ball.position.y > rest; }));
      match.step(frames_late);
      match.tap(slot);
      match.step(50);
      EXPECT_EQ(match.score(slot), 0) << "slot " << slot << ", seed " << seed;
    }
  }
}

TEST(Dig, AMoleThatStandsUpIntoTheClimbingBallIsHit) {
  Match rehearsal(kDig, 2);
  ASSERT_TRUE(rehearsal.step_until([&] { return rehearsal.score(1) < 0; }));

  Match match(kDig, 2);
  // Both matches use the same default seed, so the ball arrives when it did in the rehearsal. A
  // duck of thirty frames begun about 26 before that covers the landing and ends while the ball is
  // climbing.
  match.step(rehearsal.room().frames_run() - 26);
  match.tap(1);
  match.step(28);
  const auto& ball = match.player<Ball>(1);
  const double height = ball.position.y;
  EXPECT_EQ(match.score(1), 0);
  match.step();
  EXPECT_LT(ball.position.y, height);
  EXPECT_EQ(match.score(1), -1);
}

TEST(Dig, ABallLandsWithOneThudAndTicksUpAtItsSlotsPace) {
  for (const auto& [slot, climb] : {std::pair{1, 5}, {6, 10}}) {
    Match match(kDig, 6);
    const auto& ball = match.player<Ball>(slot);
    // The other balls would add their own thuds and ticks to the counts.
    for (Ball& other : match.room().all<Ball>()) {
      if (&other != &ball) other.remove();
    }
    ASSERT_TRUE(match.step_until([&] { return match.heard(snd_bajoj5) > 0; }));
    EXPECT_EQ(match.heard(snd_tictacj5), 0);
    const double bottom = ball.position.y;
    match.step(40);
    // Forty frames lift the ball by 200 units for slot 1 and 400 for slot 6.
    EXPECT_NEAR(ball.position.y, bottom - 40 * climb, kTolerance);
    EXPECT_EQ(match.heard(snd_bajoj5), 1);
    EXPECT_EQ(match.heard(snd_tictacj5), 2);
  }
}

TEST(Dig, AKnockOutWinsAtOnceAndOnlyTheLosersBallMovesInTheFreeze) {
  Match match(kDig, 2);
  const Ref lost_ball = match.player<Ball>(1);
  const auto& other_ball = match.player<Ball>(2);
  const Vec2 rest = other_ball.position;
  match.score(1) = -4;
  match.step(2);
  EXPECT_TRUE(match.knocked_out(1));
  EXPECT_EQ(match.winner(), 2);
  EXPECT_EQ(match.count("obj_digmuerto"), 1);
  EXPECT_EQ(match.count<BloodStain>(), 1);

  match.step(300);
  match.tap(2);
  EXPECT_FALSE(lost_ball);
  EXPECT_EQ(other_ball.position, rest);
  EXPECT_FALSE(match.player<Mole>(2).ducking());
}

TEST(Dig, ATieGoesToTheMoleRemovedLast) {
  Match match(kDig, 2);
  match.state().puntajeparcial = {{-4, -4}};
  match.step(2);
  EXPECT_EQ(match.count<Mole>(), 0);
  // Both moles go for the same score, and slot 2, removed after slot 1, wins.
  EXPECT_EQ(match.winner(), 2);
}

}  // namespace
}  // namespace kandoria::dig
