/*
 * Plays the running game by stepping a match frame by frame, pressing buttons and reading
 * positions straight from live runners and columns. Positions are also set by hand, to bring a
 * runner to a column or the door without the long run. The columns' random waits are either
 * measured first or averaged over fixed seeds.
 */
#include "assets/28_columnas.h"

#include "effects/animations.h"
#include "games/28_columnas/column.h"
#include "games/28_columnas/exit_door.h"
#include "games/28_columnas/runner.h"
#include "support/match.h"

namespace kandoria::columnas {
namespace {

constexpr int kColumns = 28;
// Smaller y is higher. A column stops exactly on these two heights, so the tests compare them with
// ==.
constexpr double kUp = 32;
constexpr double kDown = 544;

// How many frames run until the column is no longer at that height.
int frames_until_it_leaves(Match& match, const Column& column, double y) {
  const int start = match.room().frames_run();
  // An EXPECT, since gtest's ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(match.step_until([&] { return column.position.y != y; }));
  return match.room().frames_run() - start;
}

TEST(Columns, ARunnerRunsTwoUnitsAFrameWithSoundingSteps) {
  Match match(kColumns, 2);
  const auto& runner = match.player<Runner>(2);
  match.step(20);
  match.down(2);
  match.step(25);
  EXPECT_EQ(runner.sprite, &spr_hombrelentes_run2);
  match.up(2);
  match.step(60);
  // 128 at the start plus 25 held frames of 2 units; the 60 frames after release add nothing.
  EXPECT_NEAR(runner.position.x, 178, 0.01);
  EXPECT_EQ(runner.sprite, &spr_hombre_lentes_quieto2);
  EXPECT_EQ(match.heard(snd_heliceavionj11), 2);
  EXPECT_NEAR(match.player<Runner>(1).position.x, 128, 0.01);
}

TEST(Columns, AColumnKeepsItsOwnRhythm) {
  Match match(kColumns, 2);
  const auto& column = match.newest<Column>();
  match.step();
  const int wait = frames_until_it_leaves(match, column, kUp);
  EXPECT_TRUE(wait >= 30 && wait <= 120) << wait;

  for (int cycle = 0; cycle < 2; ++cycle) {
    // The frame that ended the wait already moved the column, so the 512 units down take at most
    // 16 frames, and the way up at most 64.
    match.step(15);
    ASSERT_EQ(column.position.y, kDown);
    EXPECT_EQ(frames_until_it_leaves(match, column, kDown), 60);
    match.step(63);
    ASSERT_EQ(column.position.y, kUp);
    EXPECT_EQ(frames_until_it_leaves(match, column, kUp), wait);
  }
}

TEST(Columns, AColumnSendsBackWhomItFallsOnOrWhoRunsIntoItButNotFromTheStart) {
  Match match(kColumns, 3);
  const auto& column = match.newest<Column>();
  // Stands on the start, where runner 3 stays throughout. The puff counts below would be higher if
  // it sent anyone back.
  match.room().create<Column>({Runner::xini, kDown});
  auto& crushed = match.player<Runner>(1);
  auto& careless = match.player<Runner>(2);
  crushed.position.x = column.position.x;
  // Clear of the falling column, yet near enough to run into it within 10 frames, or 20 units.
  careless.position.x = column.position.x - 70;

  ASSERT_TRUE(match.step_until([&] { return column.position.y == kDown; }));
  EXPECT_NEAR(crushed.position.x, Runner::xini, 0.01);
  EXPECT_EQ(match.count<SmokePuff>(), 1);
  EXPECT_GT(careless.position.x, 900);

  match.down(2);
  EXPECT_TRUE(match.step_until([&] { return careless.position.x == Runner::xini; }, 10));
  EXPECT_EQ(match.count<SmokePuff>(), 2);
}

TEST(Columns, TheDoorGoesToTheLowerSlotOfATieAndThenAllStandsStill) {
  Match match(kColumns, 3);
  const double door = match.newest<ExitDoor>().position.x;
  match.player<Runner>(2).position.x = match.player<Runner>(3).position.x = door;
  match.step(2);
  EXPECT_EQ(match.winner(), 2);

  match.player<Runner>(1).position.x = door;
  // 130 frames outlast the longest wait of 120, so a column still working would have left the top.
  match.hold(1, 130);
  EXPECT_EQ(match.score(1), 0);
  EXPECT_NEAR(match.player<Runner>(1).position.x, door, 0.01);
  EXPECT_EQ(match.newest<Column>().position.y, kUp);
}

TEST(Columns, JustHoldingTheButtonRarelyReachesTheDoor) {
  constexpr int kUsualMatch = 20 * kFramesPerSecond;
  int wins = 0;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    Match match(kColumns, 2, {.seed = seed});
    match.down(1);
    match.step(kUsualMatch);
    if (match.winner() == 1) ++wins;
  }
  EXPECT_LE(wins, 4);
}

}  // namespace
}  // namespace kandoria::columnas
