/*
 * Checks the plane game: flight, edges and obstacles, pickups, damage and the end of the match.
 * Most of it runs in a match whose controller is gone, so that only pickups and bullets placed by
 * the test can touch a plane. Planes are often put straight into the position and speed under
 * test, then stepped with the button held or free. The last test alone keeps the controller, to
 * check what it puts in the sky.
 */
#include "assets/21_aviones.h"
#include "assets/effects.h"
#include "games/21_aviones/bullets.h"
#include "games/21_aviones/pickups.h"
#include "games/21_aviones/plane.h"
#include "games/21_aviones/platform.h"
#include "support/match.h"

namespace kandoria::aviones {
namespace {

constexpr int kAviones = 21;
constexpr Vec2 kCentre = kScreen.centre();

// A match with no pickups but those that a test places.
struct EmptySky : Match {
  explicit EmptySky(int players) : Match(kAviones, players) { newest<Controller>().remove(); }

  // Puts the box right on the plane, so it is taken in the next frame run.
  void give_box(int slot) { room().create<AmmunitionBox>(player<Plane>(slot).position); }
  void shoot(int slot, int bullets) {
    // The bullets start on the plane itself and hit it without having to be aimed. At 10 health a
    // hit, ten of them use up the full 100.
    for (int i = 0; i < bullets; ++i) room().create<RingBullet>(player<Plane>(slot).position);
  }
};

TEST(Aviones, APlaneTakesOffInwardWithItsNoseUpAndItsPlatformDrops) {
  for (const int slot : {1, 2}) {
    EmptySky match(2);
    const auto& plane = match.player<Plane>(slot);
    const Vec2 start = plane.position;
    match.step(60);
    // Until its button is pressed, a plane waits on its platform.
    ASSERT_LT(distance(plane.position, start), 1);

    match.hold(slot, 40);
    // The inward sign turns the right-hand plane's flight to the left into a positive distance, so
    // one check serves both sides.
    EXPECT_GT((plane.position.x - start.x) * Slot{slot}.inward(), 100);
    EXPECT_LT(plane.position.y, start.y - 50);
    // Up is negative, so the nose must point more than about 17 degrees above level.
    EXPECT_LT(polar(1, plane.nose()).y, -0.3);
    EXPECT_EQ(match.heard(snd_avion), 1);
    EXPECT_EQ(match.count<StartPlatform>(), 1);
    ASSERT_EQ(match.count<FallingPlatform>(), 1);
    EXPECT_TRUE(match.step_until([&] { return match.count<FallingPlatform>() == 0; }));
  }
}

TEST(Aviones, APlanePullsOutOfItsSteepestDiveAndClimbsOutOfACorner) {
  EmptySky match(2);
  auto& plane = match.player<Plane>(1);
  plane.position = {400, 90};
  // Falls with the button free to build up the dive, and the height lost is measured from the
  // moment the button goes down.
  match.step(110);
  const double let_go_to = plane.position.y;
  match.down(1);
  ASSERT_TRUE(match.step_until([&] { return plane.velocity.y < 0; }));
  EXPECT_LT(plane.position.y - let_go_to, 120);

  // The button is still held from the dive, so the plane thrusts from rest in the corner and has
  // 120 frames to get clear.
  plane.position = {1100, 631};
  plane.velocity = {};
  EXPECT_TRUE(match.step_until([&] { return plane.position.y < 560; }, 120));
}

// The nose, the animation and the engine read the speed that the last frame left, before the
// thrust.
TEST(Aviones, TheNoseAndTheEngineGoByTheSpeedBeforeTheThrust) {
  struct Case {
    int slot;
    Vec2 velocity;
    double nose_above_level;
  };
  // The expected nose angle is 8 degrees for each unit of vertical speed: -2 gives 16 above level
  // and 5 gives 40 below. A nose that read the speed after the thrust would miss these values.
  for (const Case& test : {Case{1, {3, -2}, 16}, Case{2, {-3, -2}, 16}, Case{1, {2, 5}, -40}}) {
    EmptySky match(2);
    auto& plane = match.player<Plane>(test.slot);
    match.step(10);
    plane.position = {640, 300};
    plane.velocity = test.velocity;
    match.down(test.slot);
    match.step();
    const Angle level = Slot{test.slot}.on_left() ? 0_deg : 180_deg;
    // Seen from the right-hand plane a raised nose turns the other way, from 180 to 164 degrees,
    // and the inward sign makes that -16 a 16 again.
    EXPECT_NEAR(turn_between(level, plane.nose()).degrees * Slot{test.slot}.inward(),
                test.nose_above_level, 1e-9)
        << test.slot;
    // For the speed {3, -2} the length is about 3.61, which gives about 0.23.
    EXPECT_NEAR(plane.animation_speed, 0.05 + test.velocity.length() / 20, 1e-9) << test.slot;
  }

  // Just under the roaring speed, the thrust of this frame does not start the first-flight sound.
  EmptySky match(2);
  auto& plane = match.player<Plane>(1);
  match.step(10);
  plane.position = {640, 300};
  plane.velocity = {4.95, 0};
  // Only sounds from here on may count.
  match.recorder().sounds.clear();
  match.down(1);
  match.step();
  EXPECT_EQ(match.heard(snd_avion), 0);
  match.step();
  EXPECT_EQ(match.heard(snd_avion), 1);
}

TEST(Aviones, PlanesThatMeetHeadOnSlidePastEachOther) {
  for (const double y : {85, 631}) {  // under the ceiling, and on the ground
    EmptySky match(2);
    auto& left = match.player<Plane>(1);
    auto& right = match.player<Plane>(2);
    left.position = {585, y};
    right.position = {695, y};
    match.down(1);
    match.down(2);
    // Starting 110 apart with both buttons held, the planes would never swap sides if they blocked
    // each other.
    EXPECT_TRUE(match.step_until([&] { return left.position.x > right.position.x; }, 240));
  }
}

TEST(Aviones, HoldingOnNeverWedgesAPlaneAtAButton) {
  for (double y = 85; y < 635; y += 13) {
    EmptySky match(2);
    auto& plane = match.player<Plane>(1);
    plane.position = {1080, y};
    match.down(1);
    // The plane flies right from 1080, so it can only get below 100 by leaving over the right edge
    // and coming back in on the left. A plane caught on a button would run out of frames.
    EXPECT_TRUE(match.step_until([&] { return plane.position.x < 100; }, 300)) << "from " << y;
  }
}

TEST(Aviones, APlaneCrossesBothEdgesAtItsHeight) {
  for (const auto& [from, to] : {std::pair{-1, 1280}, {1281, 0}}) {
    EmptySky match(2);
    auto& plane = match.player<Plane>(1);
    plane.position = {static_cast<double>(from), 200};
    match.step();
    EXPECT_LT(distance(plane.position, {static_cast<double>(to), 200}), 0.5);
  }
}

TEST(Aviones, ABoxIsWorthEightShotsExceptInTheFirstFourteenFrames) {
  // The box is placed one frame early, so that it is taken in exactly the frame named. Taken in
  // frame 14 it yields a single shot, and from 15 on the full eight.
  for (const auto& [taken_in_frame, shots] : {std::pair{14, 1}, {15, 8}, {22, 8}}) {
    EmptySky match(6);
    match.step(taken_in_frame - 1);
    match.give_box(6);
    match.step(250);
    EXPECT_EQ(match.heard(snd_disparoj11), shots);
    // Every shot of plane 6 strikes plane 5, so eight leave it 100 - 80 = 20.
    EXPECT_EQ(match.player<Plane>(5).health(), 100 - 10 * shots);
    EXPECT_EQ(match.player<Plane>(6).health(), 100);
  }
}

TEST(Aviones, ABulletThatMissesGoesOnceItHasLeftTheRoom) {
  EmptySky match(3);
  match.give_box(3);
  match.step(20);
  // Taken in the first frame, the box gives only one shot, so this is the whole burst.
  ASSERT_EQ(match.count("obj_bala3j11"), 1);
  match.step(80);
  EXPECT_EQ(match.count<Bullet>(), 0);
}

TEST(Aviones, TheTenthHitKnocksOutButNotDuringTheFreeze) {
  EmptySky match(2);
  match.shoot(1, 9);
  match.step(10);
  ASSERT_FALSE(match.knocked_out(1));
  match.shoot(1, 1);
  match.step(3);
  EXPECT_TRUE(match.knocked_out(1));
  EXPECT_EQ(match.heard(snd_estrelladoj11), 1);
  EXPECT_EQ(match.winner(), 2);

  // The match is already won, yet hits still bring the health down to zero.
  match.shoot(2, 10);
  match.step(3);
  EXPECT_EQ(match.player<Plane>(2).health(), 0);
}

TEST(Aviones, WhenTheLastTwoGoTogetherTheLaterOneWinsAndThePlatformsDrop) {
  EmptySky match(2);
  match.step(10);
  // Both planes lose their last health together, and the win goes to the higher slot whichever was
  // shot at first.
  match.shoot(1, 10);
  match.shoot(2, 10);
  match.step(3);
  EXPECT_EQ(match.winner(), 2);
  EXPECT_EQ(match.count<StartPlatform>(), 0);
}

TEST(Aviones, ARingBurstFiresOnceAndSmokesOnlyForPlanesTwoAndThree) {
  for (const auto& [slot, puffs] : {std::pair{1, 0}, {2, 20}, {3, 20}, {4, 0}}) {
    EmptySky match(4);
    match.room().create<RingBurstPickup>(kCentre);
    match.player<Plane>(slot).position = kCentre - Vec2{0, 60};
    match.step();
    EXPECT_EQ(match.count("obj_wr_humo"), puffs);
    match.step(4);
    // The plane is still close by, so a second burst would show as 32.
    EXPECT_EQ(match.count<RingBullet>(), 16);
    EXPECT_EQ(match.count<RingBurstPickup>(), 0);
    match.step(30);
    EXPECT_EQ(match.count("obj_wr_humo"), 0);
  }
}

TEST(Aviones, TheCeilingKnocksOnceASecondAndTheFloorIsSilent) {
  for (const auto& [y, knocks] : {std::pair{82.0, 2}, {634.0, 0}}) {
    EmptySky match(2);
    for (int i = 0; i < 100; ++i) {
      // Put back each frame, or the plane would drift off the edge and the knocks would not
      // measure constant contact.
      match.player<Plane>(1).position = {400, y};
      match.step();
    }
    EXPECT_EQ(match.heard(snd_caepelota), knocks);
  }
}

TEST(Aviones, TheSkyHoldsTwoBoxesAndOneRingBurstThatStayWhereTheyAre) {
  Match match(kAviones, 6);
  match.step(30);
  const Vec2 hangs_at = match.newest<AmmunitionBox>().position;
  match.step(60);
  EXPECT_EQ(match.count<AmmunitionBox>(), 2);
  EXPECT_EQ(match.count<RingBurstPickup>(), 1);
  // An equal position also shows that the box has not been replaced by a newer one elsewhere.
  EXPECT_EQ(match.newest<AmmunitionBox>().position, hangs_at);
}

}  // namespace
}  // namespace kandoria::aviones
