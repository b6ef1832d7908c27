/*
 * Checks the bumper game by setting up small collisions, exits and pickups and letting the match
 * run. Most tests start from a floor without its controller, so that pickups cannot appear and
 * disturb the numbers, while the last one keeps the controller to test the pickups it supplies.
 * Bumpers turn while their button is up and push while it is down, so the angle at the moment of
 * the press decides where a bumper goes.
 */
#include "assets/14_bumpers.h"
#include "assets/effects.h"
#include "games/14_bumpers/bumper.h"
#include "games/14_bumpers/pickups.h"
#include "games/14_bumpers/shot.h"
#include "support/match.h"

namespace kandoria::bumpers {
namespace {

constexpr int kBumpers = 14;
constexpr Vec2 kCentre = kScreen.centre();

// A match with no pickups but those that a test places.
struct EmptyFloor : Match {
  // The base Match is built first, so the controller already exists here, and it is gone before
  // any frame is stepped.
  explicit EmptyFloor(int players) : Match(kBumpers, players) { newest<Controller>().remove(); }
};

TEST(Bumpers, ABumperSparksAndTurnsUntilItPushes) {
  EmptyFloor match(2);
  const auto& bumper = match.player<Bumper>(1);
  // Four degrees a frame for five frames make the 20 degrees that the bumper turns before the
  // press. The push below must follow this same direction.
  const Angle facing = bumper.angle - 20_deg;
  match.step(5);
  EXPECT_LT(abs(turn_between(bumper.angle, facing)), 0.01_deg);
  // Two bumpers with two particles each a frame, over five frames, make 20.
  EXPECT_EQ(match.count("obj_particulas_sinfisica"), 2 * 2 * 5);

  const Vec2 start = bumper.position;
  match.hold(1, 20);
  EXPECT_GT(distance(start, bumper.position), 30);
  EXPECT_LT(abs(turn_between(direction(start, bumper.position), facing)), 0.1_deg);
  EXPECT_EQ(match.heard(snd_imp_bumpers1), 1);
}

TEST(Bumpers, RammedOffTheScreenABumperIsOutAndTheWinnerStops) {
  EmptyFloor match(2);
  auto& rammer = match.player<Bumper>(1);
  rammer.position = {640, 400};
  // Y grows downwards, so -90 degrees faces the rival, which stands 260 lower.
  rammer.angle = -90_deg;
  match.player<Bumper>(2).position = {640, 660};
  match.hold(1, 45);
  ASSERT_TRUE(match.step_until([&] { return match.winner() != 0; }));
  EXPECT_EQ(match.winner(), 1);
  EXPECT_TRUE(match.knocked_out(2));
  EXPECT_EQ(match.score(2), 0);
  EXPECT_EQ(match.heard(snd_error), 1);

  const Vec2 stopped = rammer.position;
  match.hold(1, 10);
  EXPECT_EQ(rammer.position, stopped);
}

TEST(Bumpers, HoldingOnNeverWedgesABumperAgainstARivalOrAButton) {
  EmptyFloor duel(2);
  duel.down(1);
  duel.down(2);
  EXPECT_TRUE(duel.step_until([&] { return duel.winner() != 0; }));

  EmptyFloor match(2);
  auto& bumper = match.player<Bumper>(1);
  // Two units off the line y = 360, on the way to the button at the left. The bumper has to slide
  // more than 100 along it while the press is still held.
  bumper.position = {160, 362};
  bumper.angle = 180_deg;
  match.down(1);
  EXPECT_TRUE(match.step_until([&] { return std::abs(bumper.position.y - 360) > 100; }, 240));
}

TEST(Bumpers, OnlyAWholeExitCountsAndOfTwoTogetherTheLaterWins) {
  EmptyFloor match(2);
  auto& first = match.player<Bumper>(1);
  // At -32 part of the bumper is still on the screen, so 20 frames there do not knock it out; at
  // -55 it is wholly outside.
  first.position = {640, -32};
  match.step(20);
  ASSERT_FALSE(match.knocked_out(1));

  first.position.y = -55;
  match.player<Bumper>(2).position = {640, 775};
  match.step(2);
  EXPECT_EQ(match.count<Bumper>(), 0);
  EXPECT_EQ(match.winner(), 2);
}

TEST(Bumpers, AWeaponFiresSixPairsFromTheSlotsOwnMuzzles) {
  // The first slot's muzzles lie within its own fender, yet its pairs leave as cleanly.
  for (const auto& [slot, apart] : {std::pair{1, 27.4}, {2, 54.7}}) {
    EmptyFloor match(2);
    const auto& bumper = match.player<Bumper>(slot);
    const Vec2 start = bumper.position;
    match.room().create<WeaponPickup>(bumper.position);
    match.step(10);
    ASSERT_EQ(match.count<Shot>(), 2);
    // Measures one pair, so it needs exactly two shots in the room: the oldest and the newest are
    // then the pair's two halves.
    const auto shots_apart = [&] {
      return distance(match.room().oldest<Shot>()->position, match.newest<Shot>().position);
    };
    EXPECT_NEAR(shots_apart(), apart, 1);
    match.step(8);
    EXPECT_NEAR(shots_apart(), apart, 1) << "parallel";
    EXPECT_LT(distance(bumper.position, start), 1) << "not shoved back";

    match.step(300);
    EXPECT_EQ(match.heard(snd_armado2j6), 1);
    // Six pairs of two shots, each with its own sound, though the pickup itself sounds once.
    EXPECT_EQ(match.heard(snd_laser_simplej8), 12);
    EXPECT_EQ(match.count<Shot>(), 0);
  }
}

TEST(Bumpers, AShotPassesOverAButtonAndShovesABumperAtNoCost) {
  EmptyFloor match(2);
  const auto& bumper = match.player<Bumper>(1);
  const Vec2 start = bumper.position;
  const Ref shot = match.room().create<Shot>({10, 360}, Slot{2});
  shot->body().apply_impulse({Shot::kImpulse, 0});
  match.step(50);
  EXPECT_TRUE(shot);
  match.step(200);
  EXPECT_GT(bumper.position.x, start.x + 100);
  EXPECT_LT(bumper.position.x, start.x + 300);  // shoved, not ploughed off the floor
  EXPECT_EQ(match.state().puntajeparcial, PerSlot<int>{});
}

TEST(Bumpers, ARingBurstFiresEightOfTheFirstTouchersShotsOnce) {
  EmptyFloor match(4);
  match.room().create<RingBurstPickup>(kCentre);
  // The two bumpers sit opposite each other at the same distance from the pickup, so both touch it
  // at once. Eight shots, all of the third slot's type, show that the fourth got no burst.
  match.player<Bumper>(3).position = kCentre + polar(60, 22_deg);
  match.player<Bumper>(4).position = kCentre - polar(60, 22_deg);
  match.step(5);
  EXPECT_EQ(match.count<Shot>(), 8);
  EXPECT_EQ(match.count("obj_proyectil3j14"), 8);
  EXPECT_EQ(match.heard(snd_super_laserj8), 1);
  EXPECT_EQ(match.count<RingBurstPickup>(), 0);
}

TEST(Bumpers, PickupsAreToppedUpInsideTheirBox) {
  Match match(kBumpers, 2);
  match.step(1500);
  EXPECT_EQ(match.count<WeaponPickup>(), 2);
  EXPECT_EQ(match.count<RingBurstPickup>(), 1);

  for (int i = 0; i < 100; ++i) {
    // The newest pickup is the replacement from the previous round, so each round checks a freshly
    // chosen place. The box is centred on the screen: 154 + 1126 = 1280 and 148 + 572 = 720.
    match.newest<WeaponPickup>().remove();
    ASSERT_TRUE(match.step_until([&] { return match.count<WeaponPickup>() == 2; }));
    ASSERT_TRUE((Rect{154, 148, 1126, 572}.contains(match.newest<WeaponPickup>().position)));
  }
}

}  // namespace
}  // namespace kandoria::bumpers
