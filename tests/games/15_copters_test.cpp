/*
 * Flies copters, each with a board on a rope below it, and checks their flight, their crossing
 * from edge to edge and the rescue of castaways. Tests place a copter and its board through one
 * helper, then hold or release the slot's button and step frames. Many run the same case for two
 * slots, because slots 1 and 2 fly in opposite directions. The winning score is sometimes set by
 * hand to bring on the freeze that follows a win.
 */
#include "assets/15_copters.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "effects/solids.h"
#include "games/15_copters/castaway.h"
#include "games/15_copters/copter.h"
#include "games/15_copters/landscape.h"
#include "support/match.h"

namespace kandoria::copters {
namespace {

constexpr int kCopters = 15;

// Moves the board along with the copter and gives both the same velocity. Moving the copter alone
// would leave the board behind at the other end of the rope.
Copter& put(Match& match, int slot, Vec2 at, Vec2 velocity = {}) {
  auto& copter = match.player<Copter>(slot);
  copter.position = copter.board()->position = at;
  copter.velocity = copter.board()->velocity = velocity;
  return copter;
}

TEST(Copters, HoldingClimbsForwardAndLettingGoSinksWithTheBoardBelow) {
  for (const auto& [slot, forward] : {std::pair{1, 1}, {2, -1}}) {
    Match match(kCopters, 2);
    const auto& copter = put(match, slot, {640, 400});
    match.hold(slot, 50);
    // The sign makes one check serve both directions: slot 2 at x = 430 gives (430 - 640) * -1 =
    // 210.
    EXPECT_GT((copter.position.x - 640) * forward, 200);
    EXPECT_LT(copter.position.y, 320);
    EXPECT_GT(match.count<ExhaustPuff>(), 15);
    EXPECT_EQ(match.heard(snd_helicoptero), 1);
    EXPECT_NEAR(distance(copter.position, copter.board()->position), Copter::kRopeLength, 1);
    EXPECT_GT(copter.board()->position.y, copter.position.y);

    put(match, slot, {850, 400});
    match.step(200);
    EXPECT_EQ(copter.speed(), 0);
    EXPECT_NEAR(copter.scale.y, 1.2, 0.01);
  }
}

// With the sound off the engine is never due, so both its sounds come as soon as it is back on.
TEST(Copters, TheEngineKeepsItsTurnWhileTheSoundIsOff) {
  Match match(kCopters, 2);
  match.state().sonido = false;
  match.step(1600);  // well past the first pause
  put(match, 1, {400, 300}, {8, 0});
  match.hold(1, 30);
  match.state().sonido = true;
  match.hold(1, 1);
  EXPECT_EQ(match.heard(snd_helicoptero), 2);
}

TEST(Copters, ACopterIsHeldBackBehindItAndCrossesAheadWithItsBoard) {
  // Each row holds a slot, a starting x and the x expected one frame later. Slot 1 flies right, so
  // behind the left edge it is put back to 0, while ahead it may go 160 past the right edge but at
  // 171 reappears at 0. The rows for slot 2 mirror this: 1280 - 1451 = -171.
  for (const auto& [slot, from, to] : {std::tuple{1, -30.0, 0.0},
                                       {1, 1440.0, 1440.0},
                                       {1, 1451.0, 0.0},
                                       {2, 1310.0, 1280.0},
                                       {2, -171.0, 1280.0}}) {
    Match match(kCopters, 2);
    const auto& copter = put(match, slot, {from, 200});
    match.step();
    EXPECT_NEAR(copter.position.x, to, 0.1) << from;
    // The board started at the copter's own place, so a small distance here shows that it was
    // carried across too.
    EXPECT_LT(distance(copter.position, copter.board()->position), 31) << from;
  }
}

TEST(Copters, ACopterThatCrossesInBehindAButtonGetsFree) {
  for (const int slot : {1, 2}) {
    for (double y = 40; y < 620; y += 16) {
      Match match(kCopters, 2);
      while (auto* platform = match.room().oldest<Platform>()) platform->remove();
      // Both starting points are just past the crossing limit, so the first frame puts the copter
      // at its entry edge, at this height. By the end of the hold it must be between x = 140 and
      // 1140, well clear of that edge.
      const auto& copter = put(match, slot, {slot == 1 ? 1451.0 : -171.0, y});
      match.hold(slot, 90);
      EXPECT_TRUE(kScreen.contains(copter.position)) << y;
      EXPECT_LT(std::abs(copter.position.x - 640), 500) << y;
    }
  }
}

TEST(Copters, ACopterThatNeverLetsGoIsNotCaughtInACorner) {
  for (const int slot : {1, 2}) {
    Match match(kCopters, 2);
    const auto& copter = put(match, slot, {640, 60});
    match.down(slot);
    EXPECT_TRUE(
        match.step_until([&] { return !kScreen.grown(100).contains(copter.position); }, 200));
    // The copter has left the screen by more than 100, and this shows that it went out at a side
    // and not over the top.
    EXPECT_GT(copter.position.y, 0);
  }
}

TEST(Copters, RestByAnEdgeAddsUpToAKickThatKeepsItInPlay) {
  Match match(kCopters, 2);
  place_wall(match.room(), {-100, 250, 200, 260});
  match.score(2) = kWinningScore;  // the kick comes in the freeze too
  const auto& copter = put(match, 1, {10, 236});
  // Rest near the edge is added up: 200 frames here and 90 more below bring no kick, but it comes
  // within the next 40, after some 290 to 330 in all. The 400 frames spent at x = 100 neither
  // count nor clear the sum.
  match.step(200);
  put(match, 1, {100, 236});
  match.step(400);
  put(match, 1, {10, 236});
  match.step(90);
  EXPECT_EQ(copter.speed(), 0);
  ASSERT_TRUE(match.step_until([&] { return copter.velocity.x > 5; }, 40));
  match.step(120);
  EXPECT_TRUE(kScreen.contains(copter.position));
}

TEST(Copters, ACrashSoundsOnceForEachCopterThatIsStillFast) {
  Match match(kCopters, 2);
  for (int crash = 0; crash < 2; ++crash) {
    // The copters are 140 apart and close at 20 a frame, so they meet within seven frames. The
    // count of sounds runs on over both passes, so a total that is still 2 means the second crash
    // added none.
    put(match, 1, {570, 200}, {10, 0});
    put(match, 2, {710, 200}, {-10, 0});
    match.step(15);
    EXPECT_EQ(match.heard(snd_impactonavesj8), 2);
  }
}

TEST(Copters, ACastawayStaysWithTheFirstBoardAndScoresOutsideTheRoom) {
  for (const auto& [slot, sound] : {std::pair{3, &snd_rescate1}, {4, &snd_rescate2}}) {
    Match match(kCopters, 4);
    match.step(2);
    const Ref castaway = match.newest<Castaway>();
    castaway->position = {640, 200};
    put(match, slot, {640, 178});
    match.step(2);
    ASSERT_EQ(castaway->carrier(), Slot{slot});
    EXPECT_EQ(castaway->frame, 7);
    // Another board now touches the castaway from below, yet the first carrier has to keep it.
    put(match, 1, castaway->position + Vec2{0, 36});
    match.step();
    EXPECT_EQ(castaway->carrier(), Slot{slot});
    EXPECT_EQ(match.count<Castaway>(), 2);

    const Vec2 exit{slot == 3 ? 20.0 : 1260.0, 180};
    // The castaway is set down with its carrier, since moving the copter alone would pull the
    // board away from it.
    castaway->position = put(match, slot, exit, {8 * Slot{slot}.inward(), 0}).position;
    ASSERT_TRUE(match.step_until([&] { return !castaway; }, 60));
    EXPECT_EQ(match.score(slot), 1);
    EXPECT_EQ(match.score(1), 0);
    EXPECT_EQ(match.heard(*sound), 1);
    match.step();
    EXPECT_EQ(match.count<Castaway>(), 2);
  }
}

TEST(Copters, ABoardWithACastawayAboveAndOneBelowPassesBetweenTheButtonsForTwoPoints) {
  Match match(kCopters, 2);
  match.step(2);
  const Vec2 board = put(match, 1, {1200, 200}).position;
  // Two castaways are in play, so the oldest and the newest are different ones, and a single pass
  // can score both.
  match.room().oldest<Castaway>()->position = board + Vec2{0, -36.5};
  match.newest<Castaway>().position = board + Vec2{0, 22.5};
  match.step();
  match.hold(1, 200);
  EXPECT_EQ(match.score(1), 2);
}

TEST(Copters, AFreeCastawayOutsideTheRoomIsReplacedWithNoPointAndNoSound) {
  Match match(kCopters, 2);
  match.step(2);
  const Ref castaway = match.newest<Castaway>();
  castaway->position = {-200, 500};
  match.step(2);
  EXPECT_FALSE(castaway);
  EXPECT_EQ(match.count<Castaway>(), 2);
  EXPECT_EQ(match.state().puntajeparcial, PerSlot<int>{});
  EXPECT_TRUE(match.recorder().sounds.empty());
}

TEST(Copters, TheFreezeStopsTheThrustAndTheCastaways) {
  Match match(kCopters, 2);
  match.score(2) = kWinningScore;
  match.step(2);
  while (auto* castaway = match.room().oldest<Castaway>()) castaway->remove();
  match.hold(1, 10);
  EXPECT_EQ(match.count<ExhaustPuff>(), 0);
  EXPECT_EQ(match.count<Castaway>(), 0);
}

TEST(Copters, PlatformsDriftOutOnTheNearerSide) {
  Match match(kCopters, 2);
  const auto& left = match.room().create<Platform>({639, 60});
  const auto& right = match.room().create<Platform>({640, 60});
  match.step(100);
  // 20 units in 100 frames is 0.2 a frame, and the split lies between 639 and 640. The next 3500
  // frames carry each 700 further, to about -81 and 1360, where both are gone.
  EXPECT_NEAR(left.position.x, 619, 0.01);
  EXPECT_NEAR(right.position.x, 660, 0.01);
  match.step(3500);
  EXPECT_EQ(match.count<Platform>(), 0);
}

}  // namespace
}  // namespace kandoria::copters
