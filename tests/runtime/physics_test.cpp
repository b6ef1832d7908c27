/*
 * Runs bodies, contacts and joints through whole engine frames and checks where they end up and
 * which handlers ran. A body is made with a shape, and a collides_with or senses rule then decides
 * what it meets; a body without a collides_with rule still moves but is not pushed by others.
 * Velocities are in pixels per frame, y runs down, and angles grow counterclockwise, so a positive
 * torque makes the angle negative.
 */
#include "stage.h"

namespace kandoria {
namespace {

constexpr Vec2 kMiddle = kScreen.centre();

class Physics : public Stage {
 protected:
  Ball& ball_at(Vec2 at) { return body_at<Ball>(at, {.shape = Shape::circle(10)}); }
  Block& block_at(Vec2 at, BodyKind kind = BodyKind::kStatic) {
    return body_at<Block>(at, {.kind = kind, .shape = Shape::box(100, 20)});
  }
  PhysicsWorld& physics() { return room().physics(); }
};

TEST_F(Physics, ABodyMovesTheSameInsideAndOutsideTheSolver) {
  physics().gravity = {0, 0.1};
  const BodySpec spec{.shape = Shape::circle(10), .mass = 40, .drag = 0.02};
  auto& loose = body_at<Puppet>(kMiddle, spec);
  auto& solved = body_at<Ball>(kMiddle, spec);
  // This rule puts the body into the solver, while the loose one is moved without it. Both must
  // agree on gravity, drag, force and torque.
  solved.collides_with<Block>();
  for (Puppet* puppet : std::initializer_list<Puppet*>{&loose, &solved}) {
    puppet->body().apply_impulse({600, 0});
    EXPECT_EQ(puppet->velocity.x, 15);
    puppet->body().apply_force({2400, 0});
    puppet->body().apply_torque(600);
  }
  step();
  // The impulse gave 600 / 40 = 15, the force adds 1 in this frame, and drag then leaves 98% of
  // the sum.
  EXPECT_NEAR(loose.velocity.x, 16 * 0.98, kTolerance);
  step(30);
  EXPECT_LT(distance(loose.position, solved.position), 0.05);
  EXPECT_NEAR(loose.angle.degrees, solved.angle.degrees, 0.05);
  EXPECT_LT(loose.angle, 0_deg);
}

TEST_F(Physics, SpeedAndSpinAreCappedAndAFixedBodyKeepsItsMass) {
  auto& ball = ball_at(kMiddle);
  ball.collides_with<Ball>();
  // The impulse acts at the room's corner, far from the centre, so it also spins the ball and runs
  // into both limits.
  ball.body().apply_impulse({1000, 0}, {0, 0});
  step();
  EXPECT_NEAR(ball.speed(), 40, 0.001);
  EXPECT_NEAR(ball.body().rotation(), 20, 0.001);

  auto& heavy =
      body_at<Ball>(ball.position + Vec2{200, 0}, {.shape = Shape::circle(10), .mass = 9});
  ball.velocity = {10, 0};
  step();
  heavy.body().fix_rotation();
  step(40);
  // The ball of mass 1 passes on its momentum and the two move on together at 10 * 1 / (1 + 9) =
  // 1. Had fixing the rotation lost the mass of 9, the result would be far higher.
  EXPECT_NEAR(heavy.velocity.x, 1, 0.2);
  EXPECT_EQ(heavy.angle, 0_deg);
}

TEST_F(Physics, ARestingBodyReadsZeroAndStaysInContactWhileAsleep) {
  physics().gravity = {0, 0.5};
  auto& floor = block_at(kMiddle);
  auto& crate = body_at<Ball>(kMiddle - Vec2{0, 60}, {.shape = Shape::box(20, 20)});
  // Starts above the floor as the crate does, but has no rule for blocks and so falls through it.
  const auto& ghost = body_at<Puppet>(kMiddle - Vec2{30, 60}, {.shape = Shape::circle(10)});
  int contacts = 0;
  crate.collides_with<Block>().then([&] { ++contacts; });
  step(120);
  // The crate has come to rest by now, so the ten contacts counted next come from a sleeping body.
  contacts = 0;
  step(10);
  EXPECT_EQ(contacts, 10);
  EXPECT_EQ(crate.speed(), 0);
  EXPECT_EQ(crate.distance_to(floor), 0);
  EXPECT_GT(ghost.position.y, kScreen.bottom);

  // Moving the floor by assignment has to wake the crate, which would otherwise stay hanging in
  // the air.
  floor.position.x += 300;
  step(10);
  EXPECT_GT(crate.speed(), 3);
}

TEST_F(Physics, NoFrameOfAContactIsLostWhenABlowWakesTheBody) {
  physics().gravity = {0, 0.5};
  block_at(kMiddle + Vec2{0, 20});
  auto& sleeper = ball_at(kMiddle);
  int frames_on_floor = 0;
  sleeper.collides_with<Block>().then([&] { ++frames_on_floor; });
  auto& on_top = ball_at(kMiddle - Vec2{0, 20});
  on_top.collides_with<Ball>();
  step(120);
  // A small blow to the upper ball wakes the one below through their contact. The frame of waking
  // must still count as one on the floor.
  on_top.body().apply_impulse({0, 1});
  frames_on_floor = 0;
  step(20);
  EXPECT_EQ(frames_on_floor, 20);
}

TEST_F(Physics, AJointActsOnSleepersAndItsBodiesTouchAgainOnceItIsGone) {
  auto& ball = ball_at(kMiddle);
  auto& block = block_at(kMiddle + Vec2{0, 200});
  bool touched = false;
  ball.collides_with<Block>().then([&] { touched = true; });
  // Gives the ball time to fall asleep, so that the rope has to wake it.
  step(120);
  Joint rope = physics().join(ball, block, RopeJoint{ball.position, block.position, 15});
  step(120);
  // At 15 apart the two shapes overlap, since the ball's radius and half the block's height add up
  // to 20. No contact is reported as long as the rope joins them.
  EXPECT_LT(distance(ball.position, block.position), 16);
  EXPECT_FALSE(touched);
  rope.remove();
  step(2);
  EXPECT_TRUE(touched);
}

TEST_F(Physics, BothHandlersOfAContactRunButARemovedInstanceHasNoLaterPairs) {
  auto& breaking = ball_at(kMiddle);
  // The ball is gone before the first block's handler gets its turn. That handler still runs, as
  // it belongs to the same contact, but the pair with the second block is dropped.
  breaking.collides_with<Block>().then([&] { breaking.remove(); });
  for (const char* name : {"first", "second"}) {
    block_at(kMiddle).collides_with<Ball>().then([this, name] { log.emplace_back(name); });
  }
  step(2);
  EXPECT_EQ(log, Log{"first"});
}

TEST_F(Physics, SensingNeedsNoDynamicBodyAndPushesNothing) {
  auto& lift = block_at(kMiddle - Vec2{0, 49}, BodyKind::kKinematic);
  const auto& marker =
      body_at<Ball>(kMiddle, {.kind = BodyKind::kStatic, .shape = Shape::circle(10)});
  const auto& bystander = body_at<Puppet>(kMiddle, {.shape = Shape::circle(10)});
  lift.velocity = {0, 10};
  // The bystander is a Puppet as well and is sensed too, so the handler picks out the marker.
  lift.senses<Puppet>().then([&](const Puppet& other) {
    if (&other == &marker) log.push_back(std::to_string(room().frames_run()));
  });
  step(10);
  // The lift's lower edge starts at -39 from the middle and passes the marker's top at -10 in
  // frame 3, when it reaches -9. Its upper edge is at 1 in frame 6 and at 11 in frame 7, beyond
  // the marker's bottom at 10.
  EXPECT_EQ(log, (Log{"3", "4", "5", "6"}));
  EXPECT_EQ(lift.position.y, kMiddle.y + 51);
  EXPECT_EQ(bystander.position, kMiddle);
}

TEST_F(Physics, AConditionSuspendsThePushAndTheHandler) {
  block_at(kMiddle);
  // The ball starts 5 deep in the block. Nothing moves it until the condition holds, and then it
  // is pushed out to about 20 above the middle.
  auto& ball = ball_at(kMiddle - Vec2{0, 15});
  bool armed = false;
  ball.collides_with<Block>().only_if([&](const Block&) { return armed; }).then([&] {
    log.emplace_back("touch");
  });
  step(5);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ball.position.y, kMiddle.y - 15);
  armed = true;
  step(20);
  EXPECT_FALSE(log.empty());
  EXPECT_LT(ball.position.y, kMiddle.y - 19);
}

TEST_F(Physics, ABulletNeverPassesThroughASmallMovingBody) {
  // A step of 40 is longer than the 16 pixels over which the two circles overlap, so most starts
  // would jump across without the bullet setting. The forty offsets try each whole-pixel
  // alignment.
  for (int offset = 0; offset < 40; ++offset) {
    auto& target = body_at<Block>(kMiddle, {.shape = Shape::circle(5)});
    auto& shot =
        body_at<Ball>({400.0 + offset, kMiddle.y}, {.shape = Shape::circle(3), .bullet = true});
    shot.velocity = {40, 0};
    shot.collides_with<Block>().then([&] {
      shot.remove();
      target.remove();
    });
    step(10);
    // Both are gone, so the next round begins with an empty room; going on after a miss would mix
    // the rounds.
    ASSERT_EQ(room().count<Puppet>(), 0) << offset;
  }
}

TEST_F(Physics, PausingHoldsEveryBody) {
  auto& ball = ball_at(kMiddle);
  ball.velocity = {5, 5};
  physics().paused = true;
  step(5);
  EXPECT_EQ(ball.position, kMiddle);
}

TEST_F(Physics, ARevoluteJointSwingsUpToItsLimitAndGoesWithItsBody) {
  physics().gravity = {0, 0.5};
  auto& pivot = block_at(kMiddle);
  auto& bob = ball_at(kMiddle + Vec2{100, 0});
  const Joint joint =
      physics().join(pivot, bob, RevoluteJoint{.anchor = kMiddle, .limits = {{0, 30}}});
  step(120);
  // Gravity swings the bob clockwise from the right of the pivot. The limit of 30 therefore
  // corresponds to an angle of -30 degrees, below the horizontal.
  EXPECT_LT(distance(bob.position, kMiddle + polar(100, -30_deg)), 5);
  EXPECT_TRUE(joint);
  pivot.remove();
  EXPECT_FALSE(joint);
}

TEST_F(Physics, APrismaticJointAllowsOneAxis) {
  auto& slider = ball_at(kMiddle);
  Joint joint = physics().join(slider, block_at({}), PrismaticJoint{kMiddle, {0, -100}});
  slider.body().apply_impulse({5, -5});
  step(10);
  // Only the upward part of the impulse acts along the axis: 5 a frame for 10 frames. Once the
  // joint is gone, the sideways impulse works in full.
  EXPECT_LT(distance(slider.position, kMiddle - Vec2{0, 50}), 0.5);

  joint.remove();
  slider.body().apply_impulse({5, 0});
  step(10);
  EXPECT_NEAR(slider.position.x, kMiddle.x + 50, 0.5);
}

TEST_F(Physics, ARopeIsSlackUntilItsFullLength) {
  physics().gravity = {0, 0.5};
  auto& load = ball_at(kMiddle);
  physics().join(block_at(kMiddle), load, RopeJoint{kMiddle, kMiddle, 64});
  step(4);
  // Gravity is added before each move, so four frames of free fall cover 0.5 + 1 + 1.5 + 2 = 5,
  // with the rope still slack.
  EXPECT_NEAR(load.position.y, kMiddle.y + 5, 0.01);
  step(60);
  EXPECT_NEAR(load.position.y, kMiddle.y + 64, 1);
}

TEST_F(Physics, ASoftWeldGivesAndSpringsBack) {
  auto& cactus = ball_at(kMiddle);
  physics().join(block_at(kMiddle), cactus, WeldJoint{kMiddle, 2, 0.7});
  cactus.body().set_spin(15);
  step(4);
  // The weld gives way to the spin at first, then turns the ball back while holding its position.
  EXPECT_GT(cactus.body().rotation(), 10);
  step(90);
  EXPECT_NEAR(cactus.body().rotation(), 0, 1);
  EXPECT_LT(distance(cactus.position, kMiddle), 0.5);
}

}  // namespace
}  // namespace kandoria
