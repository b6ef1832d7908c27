/*
 * Plays short matches of game 1 frame by frame: a test places boats or other objects, presses a
 * slot's button, steps, then reads positions, scores, counts and sounds. The tests that set up
 * their own scene remove the Controller first, so no castaway but their own can touch a boat. One
 * test keeps the Controller and checks its supply of men. Each test builds its own match, so no
 * state passes between tests.
 */
#include "assets/effects.h"
#include "effects/solids.h"
#include "games/01_botes/boat.h"
#include "games/01_botes/castaway.h"
#include "games/01_botes/controller.h"
#include "games/01_botes/ripple.h"
#include "games/01_botes/weather.h"
#include "support/match.h"

namespace kandoria::botes {
namespace {

constexpr int kBoats = 1;
constexpr Vec2 kOpenWater{640, 150};

// A match in which no men appear by themselves.
struct EmptyLagoon : Match {
  EmptyLagoon() : Match(kBoats, 2) { newest<Controller>().remove(); }
};

TEST(Boats, ABoatTurnsClockwiseUntilHeldThenDrivesWithAWake) {
  EmptyLagoon match;
  auto& boat = match.player<Boat>(1);
  boat.position = kOpenWater;
  boat.angle = 20_deg;
  // Five frames take the heading from 20 to 0 degrees, 4 a frame, so the boat points along x when
  // the button goes down and its y must not change.
  match.step(5);
  EXPECT_EQ(boat.angle, 0_deg);
  EXPECT_EQ(match.count<Ripple>(), 0);

  match.down(1);
  match.step(40);
  EXPECT_GT(boat.position.x, kOpenWater.x + 60);
  EXPECT_NEAR(boat.position.y, kOpenWater.y, 0.01);
  EXPECT_EQ(match.count<Ripple>(), 34);
  EXPECT_EQ(match.heard(snd_splash), 1);
  EXPECT_TRUE(match.engine().audio().playing(snd_enelagua));

  match.up(1);
  match.step();
  EXPECT_FALSE(match.engine().audio().playing(snd_enelagua));
}

TEST(Boats, ABoatThatLeavesTheScreenComesBackOppositeAndIsNeverFasterThanTen) {
  EmptyLagoon match;
  auto& boat = match.player<Boat>(1);
  boat.position = {500, 20};
  boat.velocity = {0, -30};
  match.step();
  EXPECT_GE(boat.velocity.y, -10);
  ASSERT_TRUE(match.step_until([&] { return boat.position.y > 600; }, 20));
  EXPECT_NEAR(boat.position.x, 500, 0.01);
}

TEST(Boats, EveryManTouchedCountsAndTheBoatShowsAtMostFour) {
  EmptyLagoon match;
  const auto& boat = match.player<Boat>(2);
  // With 2 points already, one man gives 3 points and frame 3; the next two, met together, give 5
  // points but frame 4.
  match.score(2) = 2;
  match.room().create<Castaway>(boat.position);
  match.step(2);
  EXPECT_EQ(boat.frame, 3);

  match.room().create<Castaway>(boat.position);
  match.room().create<Castaway>(boat.position);
  match.step(2);
  EXPECT_EQ(match.score(2), 5);
  EXPECT_EQ(boat.frame, 4);
  EXPECT_EQ(match.count<Castaway>(), 0);
  EXPECT_EQ(match.winner(), 2);
}

TEST(Boats, TwoMenAreKeptInOpenWaterUntilTheMatchIsOver) {
  Match match(kBoats, 6);
  for (int round = 0; round < 100; ++round) {
    ASSERT_TRUE(match.step_until([&] { return match.count<Castaway>() == 2; }));
    for (Castaway& man : match.room().all<Castaway>()) {
      EXPECT_TRUE(match.room().place_free(man, man.position));
      man.remove();
    }
  }
  // With both men left alone, 100 more frames must not bring a third.
  match.step(100);
  EXPECT_EQ(match.count<Castaway>(), 2);

  match.score(1) = kWinningScore;
  match.step();
  // Removing a man after the match is decided leaves a gap that a running Controller would fill,
  // so a count still at 1 shows that it has stopped.
  match.newest<Castaway>().remove();
  const Angle heading = match.player<Boat>(1).angle;
  match.hold(2, 100);
  EXPECT_EQ(match.count<Castaway>(), 1);
  EXPECT_EQ(match.player<Boat>(1).angle, heading);
  EXPECT_EQ(match.player<Boat>(2).speed(), 0);
  EXPECT_EQ(match.heard(snd_splash), 0);
}

TEST(Boats, ALastingPushSoundsOnceOnABoatAndTwiceASecondOnAWall) {
  EmptyLagoon boats;
  boats.player<Boat>(1).position = kOpenWater - Vec2{62, 0};
  boats.player<Boat>(2).position = kOpenWater + Vec2{62, 0};
  boats.player<Boat>(1).angle = 0_deg;
  boats.player<Boat>(2).angle = 180_deg;
  boats.down(1);
  boats.down(2);
  boats.step(20);
  EXPECT_EQ(boats.heard(snd_impactonavesj8), 1);

  // The same push against a wall, held for 85 frames, must sound three times, where the two boats
  // sounded once.
  EmptyLagoon wall;
  wall.player<Boat>(1).position = kOpenWater - Vec2{62, 0};
  wall.player<Boat>(1).angle = 0_deg;
  place_wall(wall.room(), Rect::at(kOpenWater - Vec2{0, 50}, {50, 100}));
  wall.hold(1, 85);
  EXPECT_EQ(wall.heard(snd_impactonavesj8), 3);
}

TEST(Boats, CloudsAndStreaksGoOncePastTheLeftEdge) {
  EmptyLagoon match;
  match.room().create<SeaCloud>({-400, 64});
  match.room().create<Streak>({0, 64});
  match.step(5);
  EXPECT_EQ(match.count<SeaCloud>() + match.count<Streak>(), 2);
  match.step(50);
  EXPECT_EQ(match.count<SeaCloud>() + match.count<Streak>(), 0);
}

}  // namespace
}  // namespace kandoria::botes
