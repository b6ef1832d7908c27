#include <utility>

#include "assets/06_tanques.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "effects/decals.h"
#include "games/06_tanques/arena.h"
#include "games/06_tanques/shell.h"
#include "games/06_tanques/tank.h"
#include "games/06_tanques/traces.h"
#include "match_frame/player_button.h"
#include "support/match.h"

namespace kandoria::tanques {
namespace {

constexpr int kTanks = 6;
constexpr Vec2 kCentre = kScreen.centre();
// The frame of a hold in which its first shell is fired.
constexpr int kFirstShot = 30;

// Two tanks and nothing between them. Tank 1 is on the left, and faces right.
class Tanks : public testing::Test, public Match {
 protected:
  Tanks() : Match(kTanks, 2) {
    for (SolidProp& prop : room().all<SolidProp>()) prop.position.y -= 2000;
  }

  Shell& shoot(Vec2 from, Angle way) {
    auto& shell = room().create<Shell>(from, way, Slot{1});
    shell.body().apply_impulse(polar(Shell::kImpulse, way));
    return shell;
  }
  [[nodiscard]] bool shells_end() {
    return step_until([this] { return count<Shell>() == 0; });
  }
};

TEST_F(Tanks, EveryPressReversesTheTurn) {
  const auto& first = player<Tank>(1);
  step(5);
  EXPECT_EQ(first.angle, 20_deg);
  EXPECT_EQ(player<Tank>(2).angle, 160_deg);
  tap(1);
  step(4);
  EXPECT_EQ(first.angle, 0_deg);
}

TEST_F(Tanks, AHoldDrivesAndFiresInItsThirtiethFrameAndThenEverySixty) {
  const auto& tank = player<Tank>(1);
  const Vec2 start = tank.position;
  hold(1, 29);
  EXPECT_NEAR(tank.position.x - start.x, 29 * 3, 0.1);
  EXPECT_EQ(count<TrackMark>(), 4);

  down(1);
  for (const auto& [frames, shots] : {std::pair{29, 0}, {1, 1}, {59, 1}, {1, 2}}) {
    step(frames);
    EXPECT_EQ(heard(snd_dispararj7), shots);
  }
  EXPECT_EQ(score(1), 0);
}

TEST_F(Tanks, AShellBouncesBackOnItsOwnTank) {
  room().create<Block>(player<Tank>(1).position + Vec2{300, 0});
  hold(1, 30);
  ASSERT_TRUE(shells_end());
  EXPECT_EQ(heard(snd_golpebola42), 1);
  EXPECT_EQ(heard(snd_impactoblancoj7), 1);
  EXPECT_EQ(score(1), -1);
}

TEST_F(Tanks, APointBlankShellHurtsOnlyItsTarget) {
  player<Tank>(2).position = player<Tank>(1).position + Vec2{2 * Tank::kRadius, 0};
  hold(1, 31);
  EXPECT_EQ(score(1), 0);
  EXPECT_EQ(score(2), -1);
}

TEST_F(Tanks, AShellEndsAtItsFourthBounceInABushOrOnAnotherShell) {
  for (const double y : {-60, 60}) room().create<Block>(kCentre + Vec2{0, y});
  shoot(kCentre, 90_deg);
  ASSERT_TRUE(shells_end());
  EXPECT_EQ(heard(snd_golpebola42), 4);

  const Ref bush = room().create<Bush>(kCentre);
  shoot(kCentre - Vec2{100, 0}, 0_deg);
  shoot({500, 150}, 0_deg);
  shoot({700, 150}, 180_deg);
  step(14);
  EXPECT_TRUE(bush);
  EXPECT_EQ(heard(snd_hachasedestruye), 1);
  EXPECT_EQ(heard(snd_balaexplotaj6), 4);
}

TEST_F(Tanks, AnIceHoleStopsATankButNotItsShell) {
  const auto& hole = room().create<IceHole>(player<Tank>(1).position + Vec2{100, 0});
  hold(1, 40);
  EXPECT_LT(player<Tank>(1).position.x, hole.position.x - 70);
  ASSERT_TRUE(shells_end());
  EXPECT_EQ(score(2), -1);
}

TEST_F(Tanks, RammingABarrelCostsTwoPointsEvenWhileAnOlderExplosionLasts) {
  const Vec2 start = player<Tank>(1).position;
  room().create<Explosion>(kCentre);
  room().create<Barrel>(start + Vec2{65, 0});
  hold(1, 5);
  step(60);
  EXPECT_EQ(score(1), -2);
  EXPECT_LT(player<Tank>(1).position.x, start.x - 20);
}

TEST_F(Tanks, TheFourthHitBlowsATankUpAndItsBlastCostsANeighbourOnePoint) {
  tap(2);  // once it has driven, no blast can spin it
  score(1) = -3;
  shoot(player<Tank>(1).position + Vec2{50, 0}, 180_deg);
  step();
  player<Tank>(2).position = player<Tank>(1).position + Vec2{0, 80};
  step();
  EXPECT_TRUE(knocked_out(1));
  EXPECT_EQ(count<Explosion>(), 3);
  EXPECT_EQ(score(2), -1);
  step(5);
  ASSERT_EQ(winner(), 2);

  const Angle frozen = player<Tank>(2).angle;
  hold(2, 40);
  EXPECT_EQ(player<Tank>(2).angle, frozen);
  EXPECT_EQ(count<Shell>(), 0);
}

TEST(TankArena, TheWholeChainOfBarrelsGoesOffFromAnyLink) {
  for (const double link : {-42, 0, 42}) {
    Match match(kTanks, 6);
    match.room().nearest<Barrel>(kCentre + Vec2{0, link})->remove();
    match.step(5);
    EXPECT_EQ(match.count<DebrisDecal>(), 3);
    EXPECT_EQ(match.state().puntajeparcial, PerSlot<int>{});
  }
}

TEST(TankArena, NoTankStartsWithAClearShotAtAnother) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    for (int gunner = 1; gunner <= players; ++gunner) {
      for (int target = 1; target <= players; ++target) {
        if (target == gunner) continue;
        Match match(kTanks, players);
        auto& tank = match.player<Tank>(gunner);
        tank.angle = direction(tank.position, match.player<Tank>(target).position);
        match.hold(gunner, 30);
        match.step(150);
        EXPECT_EQ(match.score(target), 0) << gunner << " at " << target << " of " << players;
      }
    }
  }
}

// Of four, each tank starts in its button's corner, where its player looks for it first. Slots 2
// and 4 start facing left wherever they stand, so slot 4 faces the wall beside it; a tank that
// drives off at once, as a long hold does, must not meet its own first shell coming back.
TEST(TankArena, EveryTankOfFourStartsByItsButtonAndNoneDrivesOffIntoItsOwnFirstShell) {
  for (int number = 1; number <= 4; ++number) {
    Match match(kTanks, 4);
    const Vec2 tank = match.player<Tank>(number).position - kCentre;
    const Vec2 button = PlayerButton::place_of(Slot{number}) - kCentre;
    EXPECT_GT(tank.x * button.x, 0) << number;
    EXPECT_GT(tank.y * button.y, 0) << number;
    match.hold(number, 60);
    match.step(120);
    EXPECT_EQ(match.score(number), 0) << number;
  }
}

// Of six, all drive off at once, as long holds do, and each has a clear run of a second: it meets
// nothing on its way but its wall or its button.
TEST(TankArena, EveryTankOfSixThatDrivesOffAtOnceHasAClearRun) {
  Match match(kTanks, 6);
  for (int number = 1; number <= 6; ++number) match.down(number);
  for (int frame = 1; frame <= 60; ++frame) {
    match.step();
    for (int number = 1; number <= 6; ++number) {
      const Tank& tank = match.player<Tank>(number);
      EXPECT_GT(tank.distance_to<SolidProp>(), 0) << number << " in frame " << frame;
      EXPECT_GT(tank.distance_to<Tank>(), 0) << number << " in frame " << frame;
    }
  }
}

// A finger may rest on a button as the room starts. Whether one tank holds from the first frame or
// all do, its first shell, fired in the thirtieth, must fly for a while before anything sends it
// back: none loses a point in the 25 frames after it, of three, five or six. A shell sent straight
// back off a button sooner than that finds its tank whatever the player does.
TEST(TankArena, NoTankHeldFromTheStartHasItsFirstShellComeStraightHome) {
  constexpr int kFlight = 25;
  for (const int players : {3, 5, 6}) {
    for (int alone = 0; alone <= players; ++alone) {
      Match match(kTanks, players);
      for (int number = 1; number <= players; ++number) {
        if (alone == 0 || number == alone) match.down(number);
      }
      match.step(kFirstShot + kFlight);
      for (int number = 1; number <= players; ++number) {
        EXPECT_EQ(match.score(number), 0)
            << number << (alone == 0 ? " of all" : " alone") << " of " << players;
      }
    }
  }
}

// Of six, however far round a corner tank has turned when its hold begins, its first shell is not
// made inside its corner button's round, where it would come home in the frame it is fired.
TEST(TankArena, NoCornerTankOfSixFiresItsFirstShellFromInsideItsButton) {
  constexpr int kWholeTurn = 90;
  for (int number = 1; number <= 4; ++number) {
    const Vec2 button = PlayerButton::place_of(Slot{number});
    const double reach = PlayerButton::radius_of(Slot{number}) + Shell::kRadius;
    for (int start = 1; start <= kWholeTurn; ++start) {
      Match match(kTanks, 6);
      match.step(start - 1);
      match.down(number);
      match.step(kFirstShot);
      const Tank& tank = match.player<Tank>(number);
      const Vec2 muzzle = tank.position + polar(Tank::kMuzzle, tank.angle);
      EXPECT_GT(distance(muzzle, button), reach) << number << " held from frame " << start;
    }
  }
}

}  // namespace
}  // namespace kandoria::tanques
