/*
 * Plays whole matches and checks how punches turn into damage, broken boards, sounds and a winner.
 * Input and frame steps drive the game, while some tests write the contest's shared damage
 * directly to start one punch short of a break. The checks then read the same shared state and the
 * match's counters.
 */
#include "assets/19_ninja.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "games/19_ninja/board.h"
#include "games/19_ninja/contest.h"
#include "games/19_ninja/ninja.h"
#include "support/match.h"

namespace kandoria::ninja {
namespace {

constexpr int kNinja = 19;

PerSlot<double>& damage(Match& match) { return match.room().shared<Contest>().dano_39; }

TEST(Ninja, PunchesLightTheScoreAndTheBreakWinsThirtyFramesLater) {
  Match match(kNinja, 2);
  for (int punches = 1; punches <= 140; ++punches) {
    ASSERT_EQ(match.count<Board>(), 2);
    match.tap(2);
    // Each comparison adds 1 from its threshold on, so punch 40 expects 1 + 1 + 0 = 2.
    ASSERT_EQ(match.score(2), (punches >= 11) + (punches >= 40) + (punches >= 80)) << punches;
  }
  EXPECT_EQ(match.count("obj_maderas2_39"), 0);
  EXPECT_EQ(match.count<Particle>(), 100);
  EXPECT_EQ(match.heard(snd_punch39_2), 140);
  EXPECT_EQ(match.heard(snd_rompe39), 1);

  match.tap(1);
  // With one board broken, a late punch by the other player adds no damage.
  EXPECT_EQ(damage(match)[Slot{1}], 0);
  match.step(26);
  EXPECT_EQ(match.winner(), 0);
  match.step();
  EXPECT_EQ(match.winner(), 2);
}

TEST(Ninja, HoldingIsOnePunchAndARestartMendsTheBoards) {
  Match match(kNinja, 2);
  match.down(1);
  match.step(30);
  EXPECT_EQ(match.player<Ninja>(1).frame, 1);
  match.up(1);
  match.step();
  EXPECT_EQ(match.player<Ninja>(1).frame, 0);
  EXPECT_EQ(damage(match)[Slot{1}], 0.5);

  damage(match)[Slot{2}] = kBreakingDamage;
  match.step();
  match.play(kNinja, 2);
  match.tap(1);
  // Comparing every slot shows that slot 2's damage did not survive the restart.
  EXPECT_EQ(damage(match), PerSlot<double>{{0.5}});
}

TEST(Ninja, TwoBoardsBreakTogetherAndTheLowerSlotWins) {
  Match match(kNinja, 4);
  damage(match) = {{0, 0, 69.5, 69.5}};
  // Pressed before the tap runs a frame, so both punches of 0.5 take 69.5 to 70 together.
  match.down(4);
  match.tap(3);
  EXPECT_EQ(match.count<Board>(), 2);
  match.step(40);
  EXPECT_EQ(match.winner(), 3);
  EXPECT_LT(match.score(4), kWinningScore);
}

TEST(Ninja, TheTestKeyBreaksTheFirstBoardButDecidesNothing) {
  Match match(kNinja, 2);
  match.tap(Key::kF10);
  EXPECT_EQ(match.count<Board>(), 1);
  EXPECT_EQ(match.count<Particle>(), 60);
  match.step(40);
  EXPECT_EQ(match.winner(), 0);

  damage(match)[Slot{1}] = 69.5;
  match.tap(1);
  match.step(30);
  EXPECT_EQ(match.winner(), 1);
  EXPECT_EQ(match.heard(snd_rompe39), 1);
}

TEST(Ninja, TheMusicStartsOnceInTheFifthFrame) {
  Match match(kNinja, 6);
  match.step(4);
  EXPECT_EQ(match.heard(snd_africa), 0);
  match.step();
  EXPECT_EQ(match.heard(snd_africa), 1);
  // Still playing a full length later, so the track repeats.
  match.step(snd_africa.length);
  EXPECT_TRUE(match.engine().audio().playing(snd_africa));
}

}  // namespace
}  // namespace kandoria::ninja
