/*
 * Fires balls at players, props and other balls on an emptied field and checks bounces, blasts,
 * poison and the score. The fixture is itself a Match for two players, so its tests call the
 * harness directly and add just the props they need. A hit costs its target a point, so scores run
 * below zero, and gives the owner none. The last two tests look at the real starting layouts
 * instead, for each number of players.
 */
#include <algorithm>
#include <vector>

#include "assets/effects.h"
#include "effects/particles.h"
#include "games/16_paintball/ball.h"
#include "games/16_paintball/barrels.h"
#include "games/16_paintball/obstacles.h"
#include "games/16_paintball/remains.h"
#include "games/16_paintball/shooter.h"
#include "games/kit/blast_rule.h"
#include "support/match.h"

namespace kandoria::paintball {
namespace {

constexpr int kPaintball = 16;
constexpr Vec2 kCentre = kScreen.centre();

// Two players and nothing between them. Player 1 is on the left, and faces right.
class Paintball : public testing::Test, public Match {
 protected:
  Paintball() : Match(kPaintball, 2) {
    // The props are moved far out of the way but stay alive, so nothing that a prop does on its
    // removal takes place.
    for (SolidProp& prop : room().all<SolidProp>()) prop.position.y -= 2000;
  }

  Ball& shoot(Vec2 from, Angle way, int owner = 1) {
    // A new ball gets its speed from the impulse, so a test that wants another speed sets it after
    // this call.
    auto& ball = room().create<Ball>(from, Slot{owner});
    ball.body().apply_impulse(polar(Ball::kImpulse, way));
    return ball;
  }
  [[nodiscard]] bool balls_end() {
    return step_until([this] { return count<Ball>() == 0; });
  }
  // Where a blast just reaches the player from above.
  [[nodiscard]] Vec2 above(int slot) {
    // The last unit brings the blast just inside its reach.
    return player<Shooter>(slot).position - Vec2{0, Shooter::kRadius + kBlastReach - 1};
  }
};

TEST_F(Paintball, APressFiresOneBallAcrossTheFieldAndAHoldWalks) {
  const auto& first = player<Shooter>(1);
  const Vec2 start = first.position;
  hold(1, 60);
  EXPECT_EQ(heard(snd_camina), 1);
  EXPECT_GT(first.position.x, start.x + 220);
  EXPECT_GT(count("obj_tierra_splash"), 0);
  EXPECT_EQ(heard(snd_click), 3);
  EXPECT_EQ(first.angle, -4_deg);

  ASSERT_TRUE(balls_end());
  EXPECT_EQ(score(1), 0);
  EXPECT_EQ(score(2), -1);
}

TEST_F(Paintball, APointBlankBallHurtsOnlyItsTarget) {
  // Two radii apart, the players touch, so the ball has no free space to fly through before it
  // meets its target.
  player<Shooter>(2).position = player<Shooter>(1).position + Vec2{2 * Shooter::kRadius, 0};
  tap(1);
  EXPECT_EQ(score(1), 0);
  EXPECT_EQ(score(2), -1);
}

TEST_F(Paintball, ABallFliesOverAFlatStoneAndOffABoulderBackOnItsOwner) {
  room().create<FlatStone>(player<Shooter>(1).position + Vec2{120, 0});
  // Both props lie in the line of fire, the flat stone first. The lost point shows that a ball can
  // hurt its owner once it has bounced.
  room().create<Boulder>(player<Shooter>(1).position + Vec2{250, 0});
  tap(1);
  ASSERT_TRUE(balls_end());
  EXPECT_EQ(heard(snd_balaseco), 1);
  EXPECT_EQ(score(1), -1);
}

TEST_F(Paintball, ABallEndsAtItsNinthBounceInABushOrOnAnotherBall) {
  for (const double y : {-29, 29}) room().create<Cone>(kCentre + Vec2{0, y});
  // The cones stand 29 above and below the start, so the ball bounces up and down between them.
  // The exact speed replaces the one from the impulse.
  shoot(kCentre, 90_deg).velocity.y = -40;
  ASSERT_TRUE(balls_end());
  EXPECT_EQ(heard(snd_metal1), 9);

  const Ref bush = room().create<Bush>({640, 550});
  shoot({540, 550}, 0_deg);
  // These two start 200 apart and fly at each other, so they meet halfway, away from the bush.
  shoot({540, 150}, 0_deg);
  shoot({740, 150}, 180_deg, 2);
  step(12);
  EXPECT_TRUE(bush);
  EXPECT_EQ(count<Ball>(), 0);
  EXPECT_EQ(heard(snd_balaexplotaj6), 2);
}

TEST_F(Paintball, ARedBarrelThrowsTwiceAsHardAndABlueOneAddsPoison) {
  room().create<RedBarrel>(above(1));
  room().create<BlueBarrel>(above(2));
  shoot(above(1) + Vec2{40, 0}, 180_deg);
  shoot(above(2) - Vec2{40, 0}, 0_deg);
  step();
  EXPECT_FALSE(player<Shooter>(1).visible);
  // Both barrels stand at the same distance from their player, so the two throws can be compared
  // directly.
  EXPECT_NEAR(player<Shooter>(1).velocity.y, 2 * player<Shooter>(2).velocity.y, 0.01);
  EXPECT_EQ(heard(snd_palo), 1);
  step(5);
  EXPECT_TRUE(player<Shooter>(1).visible);
  EXPECT_EQ(score(1), -1);
  // One point for the blast and one for the poison, against the red barrel's single point.
  EXPECT_EQ(score(2), -2);
}

TEST_F(Paintball, AThrowEndsSoonEvenIfThePlayerWalksOn) {
  auto& first = player<Shooter>(1);
  down(1);
  step(2);
  // The press that starts the walk also fires, and that ball must not take part in what follows.
  newest<Ball>().remove();
  room().create<BigExplosion>(first.position - Vec2{80, 0});
  step();
  ASSERT_GT(first.speed(), 50);
  step(30);
  EXPECT_LT(first.speed(), 7);
  EXPECT_LT(first.position.x, player<Shooter>(2).position.x - 200);
}

TEST_F(Paintball, ABarrelSetsOffItsNeighbourOfEitherKind) {
  room().create<RedBarrel>(kCentre + Vec2{120, 0});
  room().create<BlueBarrel>(kCentre + Vec2{60, 0});
  // Removing a barrel sets it off, so its neighbours have to be in place first. The blast passes
  // from this one to the blue barrel and on to the far red one: two reds give two big explosions,
  // the blue one the poison.
  room().create<RedBarrel>(kCentre).remove();
  step(2);
  EXPECT_EQ(count<BigExplosion>(), 2);
  EXPECT_EQ(count<PoisonSource>(), 1);
}

TEST_F(Paintball, PoisonCostsAPointEverySixtyFramesUpToTheKnockOut) {
  room().create<PoisonSource>(above(2));
  // The steps add up: points go at frames 1, 61, 121 and 181, so 120 frames after the second loss
  // the score is -4. The next 60 bring the fifth loss and the knock-out.
  for (const auto& [frames, points] : {std::pair{1, -1}, {59, -1}, {1, -2}, {120, -4}}) {
    step(frames);
    EXPECT_EQ(score(2), points);
  }
  EXPECT_FALSE(knocked_out(2));
  step(60);
  EXPECT_TRUE(knocked_out(2));
  EXPECT_EQ(winner(), 1);
  EXPECT_EQ(newest<FallenShooter>().frame, 5);
  EXPECT_EQ(newest<Cap>().frame, 1);
}

TEST_F(Paintball, TheFreezeEndsEveryBallAndOnlyTheFirstSlotsGoesQuietly) {
  shoot({400, 150}, 0_deg, 1);
  shoot({400, 550}, 0_deg, 2);
  score(1) = kWinningScore;
  step(2);
  tap(1);
  EXPECT_EQ(count<Ball>(), 0);
  EXPECT_EQ(count(obj_particulasfondo.type), 10);
  EXPECT_EQ(heard(snd_hachasedestruye), 1);
}

TEST(PaintballField, NobodyStartsWithinReachOfABlast) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    // A plain Match, because the fixture would have moved the props away.
    Match match(kPaintball, players);
    for (const Shooter& player : match.room().all<Shooter>()) {
      for (const Barrel& barrel : match.room().all<Barrel>()) {
        EXPECT_GT(player.distance_to(barrel.position), kBlastReach);
      }
    }
  }
}

// A player with a rival much nearer than everybody else's is caught in the crossfire, and one whose
// rivals are all far away keeps out of it.
TEST(PaintballField, EveryPlayersNearestRivalIsAboutAsFarAsEveryoneElses) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kPaintball, players);
    std::vector<double> nearest;
    for (const Shooter& player : match.room().all<Shooter>()) {
      double least = 1e9;
      for (const Shooter& rival : match.room().all<Shooter>()) {
        // A shooter has to be left out of its own search, or the least distance would be 0.
        if (&rival != &player) least = std::min(least, distance(player.position, rival.position));
      }
      nearest.push_back(least);
    }
    const auto [low, high] = std::ranges::minmax(nearest);
    // Nearest rivals at 200 and 215 give 1.075 and pass; 200 and 225 give 1.125 and fail.
    EXPECT_LT(high / low, 1.1) << players << " players";
  }
}

}  // namespace
}  // namespace kandoria::paintball
