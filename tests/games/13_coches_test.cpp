/*
 * Plays short matches of the car game through the Match harness and checks the outcome. A test
 * puts cars or objects in place, presses and releases a slot's button, steps a number of frames,
 * then reads speeds, scores, object counts and sounds. A change made by hand is followed by a step
 * before its effect is checked. Each test builds its own Match, so none depends on another having
 * run.
 */
#include "assets/13_coches.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "games/13_coches/car.h"
#include "games/13_coches/track.h"
#include "support/match.h"

namespace kandoria::coches {
namespace {

constexpr int kCars = 13;
constexpr Vec2 kInRightZone{1080, 480};
constexpr Vec2 kInTopZone{850, 90};
constexpr Vec2 kInLeftZone{170, 300};
constexpr Vec2 kOnStartLine{760, 660};

// Steps two frames at each place before the next jump, so that the match sees the car there;
// without them it would see just the last place.
void visit(Match& match, std::initializer_list<Vec2> places) {
  for (const Vec2 place : places) {
    match.player<Car>(1).position = place;
    match.step(2);
  }
}

TEST(Cars, ACarWaitsForItsFirstPressAndAllGainSpeedAlike) {
  Match match(kCars, 3);
  match.down(1);
  match.down(2);
  match.step(30);
  EXPECT_GT(match.player<Car>(1).velocity.x, 6);
  EXPECT_NEAR(match.player<Car>(1).speed(), match.player<Car>(2).speed(), 0.001);
  EXPECT_EQ(match.player<Car>(3).angle, 0_deg);
}

TEST(Cars, AReleaseTurnsLeftAndSkidsOnlyAtSpeed) {
  Match match(kCars, 2);
  match.hold(2, 2);
  EXPECT_EQ(match.count<SkidMark>(), 0);

  match.hold(1, 30);
  match.step(14);
  EXPECT_NEAR(match.player<Car>(1).angle.degrees, 90, 0.01);
  EXPECT_LT(match.player<Car>(1).speed(), 1);
  match.step(5);
  EXPECT_EQ(match.count<SkidMark>(), 20);
  EXPECT_EQ(match.heard(snd_frenada_auto), 1);
  match.step(20);
  EXPECT_EQ(match.count<SkidMark>(), 0);
}

TEST(Cars, ALapNeedsAllThreeZonesInAnyOrder) {
  Match match(kCars, 2);
  // With the top zone missing, crossing the line scores nothing, but the two zones already visited
  // still count, so adding the top completes the lap. The lap then clears them: top and left alone
  // leave the score at 1.
  visit(match, {kInLeftZone, kInRightZone, kOnStartLine});
  EXPECT_EQ(match.score(1), 0);
  visit(match, {kInTopZone, kOnStartLine});
  EXPECT_EQ(match.score(1), 1);
  EXPECT_EQ(match.heard(snd_recarga1j2), 1);
  visit(match, {kInTopZone, kInLeftZone, kOnStartLine});
  EXPECT_EQ(match.score(1), 1);
}

TEST(Cars, ACarThatScrapesTheInfieldIsStillInEachZone) {
  Match match(kCars, 2);
  auto& car = match.player<Car>(1);
  for (Tyre& tyre : match.room().all<Tyre>()) tyre.remove();
  for (const auto& [overlapping, along] :
       {std::pair{Vec2{1000, 302}, 90_deg}, {{870, 156}, 180_deg}, {{276, 380}, 270_deg}}) {
    // Each spot overlaps the infield and each angle runs along it. The final visit to the line
    // scores only if all three zones noticed the car.
    car.position = overlapping;
    car.angle = along;
    match.step(20);
  }
  visit(match, {kOnStartLine});
  EXPECT_EQ(match.score(1), 1);
}

TEST(Cars, TheBarriersKeepEveryCarInSight) {
  constexpr Vec2 kMenuButton{640, 32};
  Match match(kCars, 6);
  match.set_pilots(kSlots);
  const auto hidden = [&](const Car& car) {
    return !kScreen.contains(car.position) || distance(car.position, kMenuButton) < 60;
  };
  EXPECT_FALSE(match.step_until([&] { return match.room().find<Car>(hidden) != nullptr; }, 1500));
}

TEST(Cars, ACarCrawlsOutOfOilWhileEveryPatchSpatters) {
  Match match(kCars, 2);
  auto& car = match.player<Car>(1);
  const auto& patch = match.room().create<OilPatch>(car.position + Vec2{50, 0});
  match.down(1);
  match.step(22);
  EXPECT_LT(car.speed(), 0.1);
  EXPECT_EQ(match.count<Particle>(), 20 * match.count<OilPatch>());
  EXPECT_TRUE(match.step_until([&] { return !car.overlaps(patch); }, 180));
}

TEST(Cars, TheCarsShareOneIdleLoopAndOneAccelerationLoop) {
  Match match(kCars, 2);
  // Gives the idle loop first and the acceleration loop second, after two frames for the sounds to
  // catch up with the buttons.
  const auto loops = [&] {
    match.step(2);
    const Audio& audio = match.engine().audio();
    return std::pair{audio.playing(snd_motorauto1), audio.playing(snd_motorauto2)};
  };
  EXPECT_EQ(loops(), std::pair(true, false));
  EXPECT_EQ(match.heard(snd_motorauto1), 1);
  match.down(1);
  EXPECT_EQ(loops(), std::pair(true, true));
  match.down(2);
  EXPECT_EQ(loops(), std::pair(false, true));
  match.up(1);
  EXPECT_EQ(loops(), std::pair(true, true));
  match.score(2) = kWinningScore;
  EXPECT_EQ(loops(), std::pair(false, false));
}

TEST(Cars, CarsCrashWithOneSoundAndPushConesAside) {
  Match match(kCars, 2);
  const Vec2 start = match.player<Car>(1).position;
  match.player<Car>(2).position = start + Vec2{80, 0};
  const auto& cone = match.room().create<Cone>(start + Vec2{140, 0});
  match.hold(1, 25);
  EXPECT_EQ(match.heard(snd_choque_auto), 1);
  // The cone starts 140 to the right, beyond the second car, so it must have moved by more than
  // 10.
  EXPECT_GT(cone.position.x, start.x + 150);
  EXPECT_EQ(match.count<ConeSpawner>(), 0);
}

}  // namespace
}  // namespace kandoria::coches
