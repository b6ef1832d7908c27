/*
 * Flies ships through matches in which pickups and shots are placed by hand, then reads positions,
 * sounds, scores and the winner. Most tests use EmptySpace, which takes away the controller so
 * that nothing unexpected appears; the last one keeps it, because the controller's supply is what
 * it checks. Shots made on top of a ship hit within the next few steps, which lets a test set the
 * number of hits exactly.
 */
#include <vector>

#include "assets/08_naves.h"
#include "assets/effects.h"
#include "games/08_naves/pickups.h"
#include "games/08_naves/ship.h"
#include "games/08_naves/shot.h"
#include "match_frame/player_button.h"
#include "support/match.h"

namespace kandoria::naves {
namespace {

constexpr int kNaves = 8;
constexpr Vec2 kCentre = kScreen.centre();

// A match with no pickups but those that a test places.
struct EmptySpace : Match {
  explicit EmptySpace(int players) : Match(kNaves, players) { newest<Controller>().remove(); }

  void shoot(int slot, int shots) {
    // The shots belong to slot 1 whichever ship they are put on, so shoot(1, n) makes ship 1
    // suffer its own fire.
    for (int i = 0; i < shots; ++i) room().create<Shot>(player<Ship>(slot).position, Slot{1});
  }
};

TEST(Naves, ShipsTurnTheirOwnWayUntilTheyThrust) {
  EmptySpace match(2);
  match.step(5);
  const auto& second = match.player<Ship>(2);
  // The two angles mirror each other: 180 less -20 is 200.
  EXPECT_LT(abs(turn_between(match.player<Ship>(1).angle, -20_deg)), 0.01_deg);
  EXPECT_LT(abs(turn_between(second.angle, 200_deg)), 0.01_deg);

  const Vec2 start = second.position;
  match.hold(2, 40);
  EXPECT_GT(distance(start, second.position), 50);
  EXPECT_LT(abs(turn_between(direction(start, second.position), 200_deg)), 0.1_deg);
  EXPECT_EQ(match.heard(snd_vuela2j8), 1);
  EXPECT_EQ(match.count("obj_rastro"), 10);
}

TEST(Naves, AShipComesBackInAtTheOppositeEdgeWithinItsSpeedLimit) {
  EmptySpace match(2);
  auto& ship = match.player<Ship>(1);
  ship.position = {400, 745};
  ship.velocity = {30, 30};
  match.step();
  // The speed is cut to 14 before the move, about 9.9 each way. So x goes from 400 to 409.9, and y
  // from 745 to 754.9, which comes back in 720 higher up at 34.9.
  EXPECT_NEAR(ship.position.x, 410, 0.5);
  EXPECT_NEAR(ship.position.y, 35, 0.5);
  EXPECT_NEAR(ship.speed(), 14, 0.5);
}

TEST(Naves, AWeaponFiresParallelPairsForNinetyFramesFromTheLastPickup) {
  EmptySpace match(2);
  const auto& ship = match.player<Ship>(1);
  // Out of the line of fire, so that no hit disturbs the count of shots.
  match.player<Ship>(2).position = {1100, 60};
  match.room().create<WeaponPickup>(ship.position);
  match.step(10);
  ASSERT_EQ(match.count("obj_proyectilj8"), 2);
  const auto& left = *match.room().oldest<Shot>();
  const auto& right = match.newest<Shot>();
  EXPECT_FALSE(left.visible);
  EXPECT_EQ(left.velocity, right.velocity);
  EXPECT_NEAR(distance(left.position, right.position), 48, 0.5);

  match.step(20);
  match.room().create<WeaponPickup>(ship.position);
  match.step(120);
  // A pair comes every 10 frames and each shot sounds. The first pickup gives 3 pairs in its 30
  // frames, and the second starts a new 90, giving 9 more and then silence. Ignoring the second
  // would give 9 pairs in all, and adding its time to the first would give 15.
  EXPECT_EQ(match.heard(snd_laser_simplej8), 2 * (3 + 9));
}

TEST(Naves, TheFourthHitKnocksOutEvenTheFirer) {
  EmptySpace match(2);
  match.step(5);
  match.shoot(1, 3);
  match.step(2);
  EXPECT_EQ(match.score(1), -3);
  EXPECT_FALSE(match.knocked_out(1));
  EXPECT_EQ(match.count("obj_explo_bullet"), 3);

  match.shoot(1, 1);
  match.step(3);
  EXPECT_TRUE(match.knocked_out(1));
  EXPECT_EQ(match.heard(snd_muertej8), 1);
  EXPECT_EQ(match.winner(), 2);

  // Forgets the sounds of the fight, so that the sum below counts only those made after the match
  // was decided.
  match.recorder().clear();
  match.hold(2, 10);
  match.room().create<Shot>(kCentre, Slot{2});
  EXPECT_EQ(match.player<Ship>(2).speed(), 0);
  EXPECT_EQ(match.heard(snd_vuela2j8) + match.heard(snd_laser_simplej8), 0);
}

TEST(Naves, WhenTheLastTwoGoTogetherTheLaterOneWins) {
  EmptySpace match(2);
  match.step(5);
  match.shoot(1, 4);
  // Both ships take their fourth hit together, leaving none in the room, and the tie goes to slot
  // 2.
  match.shoot(2, 4);
  match.step(3);
  EXPECT_EQ(match.count<Ship>(), 0);
  EXPECT_EQ(match.winner(), 2);
}

TEST(Naves, AShotBouncesOffAButtonAndCanStillHit) {
  EmptySpace match(2);
  // Sent left at the button, away from ship 1, so the point it costs can only come after the
  // bounce.
  match.room().create<Shot>({150, 360}, Slot{2}).body().apply_impulse({-Shot::kImpulse, 0});
  ASSERT_TRUE(match.step_until([&] { return match.count<Shot>() == 0; }, 30));
  EXPECT_EQ(match.heard(snd_bordespelota), 1);
  EXPECT_EQ(match.score(1), -1);
}

TEST(Naves, ARingBurstFiresSixteenOfTheFirstTouchersShotsOnce) {
  EmptySpace match(3);
  const Ref pickup = match.room().create<RingBurstPickup>(kCentre);
  // Both ships touch the pickup in the same step, yet only one may set it off.
  match.player<Ship>(2).position = kCentre + Vec2{52, 0};
  match.player<Ship>(3).position = kCentre - Vec2{52, 0};
  match.step();

  std::vector<int> ways;
  for (const Shot& shot : match.room().all<Shot>()) {
    EXPECT_EQ(shot.type(), "obj_proyectil2j8");
    EXPECT_LT(distance(shot.position, kCentre + polar(130, direction(shot.velocity))), 0.01);
    // Adding 360 before rounding keeps the remainder from being negative: -45 becomes 315. The
    // remainder then folds 360 back to 0.
    ways.push_back(static_cast<int>(std::lround(direction(shot.velocity).degrees + 360)) % 360);
  }
  // The order counts as well: eight shots 45 degrees apart, then eight more between them, starting
  // at 22.
  EXPECT_EQ(ways, (std::vector{0, 45, 90, 135, 180, 225, 270, 315,  //
                               22, 67, 112, 157, 202, 247, 292, 337}));
  // The pickup outlasts its burst by a few frames while the ships still touch it, and must not
  // fire again in that time.
  match.step(3);
  EXPECT_TRUE(pickup);
  match.step();
  EXPECT_FALSE(pickup);
  EXPECT_EQ(match.heard(snd_super_laserj8), 1);
}

TEST(Naves, PickupsAreToppedUpAndNeverLieUnderAButton) {
  Match match(kNaves, 2);
  match.step(600);
  EXPECT_EQ(match.count<WeaponPickup>(), 2);

  // Removing the newest makes room for a replacement, so each round looks at a new placement.
  for (int i = 0; i < 500; ++i) {
    ASSERT_TRUE(match.step_until([&] { return match.count<WeaponPickup>() == 2; }));
    auto& pickup = match.newest<WeaponPickup>();
    for (const auto& button : match.room().all<PlayerButton>())
      ASSERT_FALSE(pickup.overlaps(button));
    ASSERT_FALSE(pickup.overlaps(match.newest<InGameMenuButton>()));
    pickup.remove();
  }
  EXPECT_EQ(match.count<RingBurstPickup>(), 1);
}

}  // namespace
}  // namespace kandoria::naves
