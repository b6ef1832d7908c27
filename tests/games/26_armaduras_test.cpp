#include "assets/26_armaduras.h"

#include <utility>

#include "assets/effects.h"
#include "effects/animations.h"
#include "games/26_armaduras/armour.h"
#include "games/26_armaduras/ball.h"
#include "games/26_armaduras/flyer.h"
#include "games/26_armaduras/wreck.h"
#include "support/match.h"

namespace kandoria::armaduras {
namespace {

constexpr int kArmours = 26;

// The hall with no flyers, so that the only balls are the test's own.
class QuietHall : public Match {
 public:
  explicit QuietHall(int players) : Match(kArmours, players) {
    for (Flyer& flyer : room().all<Flyer>()) flyer.remove();
  }

  void throw_at(int slot, double from) {
    const double inward = Slot{slot}.inward();
    room().create<Ball>(player<Armour>(slot).position + Vec2{from * inward, 0}, -inward);
  }
};

TEST(Armours, AStrikeLastsTenFramesAndRechargesInSixty) {
  QuietHall match(2);
  const auto& armour = match.player<Armour>(2);
  match.tap(2);
  EXPECT_EQ(match.newest<StrikeBox>().position, armour.position - (Vec2{64, 0}));
  match.step(8);
  EXPECT_EQ(match.count<StrikeBox>(), 1);
  EXPECT_EQ(armour.sprite, &spr_armadura_ataca2);
  match.step();
  EXPECT_EQ(match.count<StrikeBox>(), 0);

  match.step(47);
  EXPECT_EQ(armour.sprite, &spr_armadura_espera2);
  match.tap(2);
  EXPECT_EQ(match.heard(snd_lanzarj2), 1);
  match.tap(2);
  EXPECT_EQ(match.heard(snd_lanzarj2), 2);
}

TEST(Armours, AStruckBallCrossesAtTwiceAFreshSpeedAndHurtsTheArmourOpposite) {
  QuietHall match(2);
  match.step(1000);
  match.throw_at(1, 150);
  match.tap(1);
  match.step(10);
  const auto& ball = match.newest<Ball>();
  EXPECT_EQ(ball.type(), "obj_bolaj26_2");
  EXPECT_NEAR(ball.velocity.x, 22, 2.1);
  EXPECT_EQ(match.heard(snd_escupebola), 2);

  ASSERT_TRUE(match.step_until([&] { return match.count<Ball>() == 0; }));
  EXPECT_EQ(match.state().puntajeparcial, (PerSlot<int>{{0, -1}}));
  match.step(44);
  EXPECT_EQ(match.player<Armour>(2).sprite, &spr_armadura2_m);
  match.step();
  EXPECT_EQ(match.player<Armour>(2).sprite, &spr_armadura_espera2);
}

TEST(Armours, AtAnySpeedATimelyStrikeTurnsABallOnceAndTheBallThenHits) {
  for (const double base_speed : {6, 13, 30, 80}) {
    for (int lead = 0; lead < 10; ++lead) {
      SCOPED_TRACE(testing::Message() << base_speed << ", " << lead);
      QuietHall match(2);
      match.room().shared<BallSpeed>().velocidadbolas = base_speed;
      match.throw_at(1, 90 + base_speed * lead);
      match.down(1);
      ASSERT_TRUE(match.step_until([&] { return match.heard(snd_escupebola) == 2; }));
      match.step();
      EXPECT_NEAR(match.newest<Ball>().velocity.x, 2 * (base_speed + 3), 2.1);

      ASSERT_TRUE(match.step_until([&] { return match.count<Ball>() == 0; }));
      EXPECT_EQ(match.heard(snd_escupebola), 2);
      EXPECT_EQ(match.state().puntajeparcial, (PerSlot<int>{{0, -1}}));
    }
  }
}

TEST(Armours, ABallStruckDownAnEmptyLaneGoesOnceItHasLeft) {
  QuietHall match(3);
  match.throw_at(2, 130);
  match.tap(2);
  EXPECT_TRUE(match.step_until([&] { return match.count<Ball>() == 0; }));
  EXPECT_EQ(match.state().puntajeparcial, PerSlot<int>{});
}

TEST(Armours, OfTheLastTwoToTakeTheirFourthBallTogetherTheLaterWins) {
  QuietHall match(2);
  match.step(5);
  for (const int slot : {1, 2}) {
    match.score(slot) = -3;
    match.throw_at(slot, 40);
  }
  match.step(3);
  EXPECT_TRUE(match.knocked_out(1));
  EXPECT_EQ(match.newest<Wreck>().sprite, &spr_armadura1_m);
  EXPECT_EQ(match.count<Explosion>(), 2 + 5);
  EXPECT_EQ(match.heard(snd_dolor_aaa), 1);
  EXPECT_FALSE(match.knocked_out(2));
  EXPECT_EQ(match.winner(), 2);

  match.tap(2);
  EXPECT_EQ(match.count<StrikeBox>(), 0);
}

TEST(Armours, FlyersServeTheSideThatIsLeftWithAtMostOneBallALane) {
  constexpr int kFlights = 20;
  QuietHall match(6);
  for (const int slot : {2, 3, 5, 6}) match.player<Armour>(slot).remove();

  int hits = 0;
  for (int i = 0; i < kFlights; ++i) {
    const Ref flyer = match.room().create<Flyer>({640, 900});
    ASSERT_TRUE(match.step_until([&] { return !flyer; }));
    EXPECT_GE(match.newest<Flyer>().position.y, 850);
    match.newest<Flyer>().remove();
    match.step(60);
    for (const int slot : {1, 4}) {
      EXPECT_GE(match.score(slot), -1);
      hits -= std::exchange(match.score(slot), 0);
    }
  }
  EXPECT_EQ(hits, match.heard(snd_escupebola));
  EXPECT_NEAR(hits, 2 * kFlights * 0.8, 7);
}

}  // namespace
}  // namespace kandoria::armaduras
