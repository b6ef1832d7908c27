/*
 * Tests armours that strike back the balls flyers spit across a hall. The shared fixture clears
 * the flyers away, so a test throws a ball itself or calls up a flyer, then strikes and waits for
 * the result. Much is read from sounds: snd_escupebola is heard once when a ball is made and once
 * more when a strike turns it, so a rise in its count means a ball was sent back. A hit lowers the
 * armour's score by one, and a fourth hit can knock it out.
 */
#include "assets/26_armaduras.h"

#include <cmath>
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
    for (Flyer& flyer : room().all<Flyer>()) {
      flyer_x_ = flyer.position.x;
      flyer.remove();
    }
  }

  void throw_at(int slot, double from) {
    // Plus or minus 1, pointing from the armour to the middle of the hall. The ball starts on that
    // side and flies the other way: slot 1 gets one on its right, flying left.
    const double inward = Slot{slot}.inward();
    room().create<Ball>(player<Armour>(slot).position + Vec2{from * inward, 0}, -inward);
  }

  // Sends flyers up from just below the armour, facing its side, until one spits into its lane.
  // Whatever else they spit is taken away.
  [[nodiscard]] bool spit_at(int slot) {
    const Vec2 armour = player<Armour>(slot).position;
    const auto in_lane = [&](const Ball& ball) {
      // kLaneWidth is used to either side, so the lane is 80 high. The product after it is
      // positive when the ball flies towards the armour: 500 to its right at speed -14 gives -500
      // * -14.
      return std::abs(ball.position.y - armour.y) < kLaneWidth &&
             (armour.x - ball.position.x) * ball.velocity.x > 0;
    };
    // A flyer does not spit into a lane on every pass, so several flights are tried before giving
    // up.
    for (int flights = 0; flights < kMostFlights; ++flights) {
      const Ref flyer = room().create<Flyer>({flyer_x_, armour.y + kFlyerStartBelow});
      step(kSideChosen);
      // Written after two frames, because the flyer has picked its own side by then and would
      // overwrite an earlier value.
      flyer->scale.x = -Slot{slot}.inward();
      const bool spat =
          step_until([&] { return room().find<Ball>(in_lane) != nullptr; }, kFramesPastTheLane);
      for (Flyer& any : room().all<Flyer>()) any.remove();
      for (Ball& ball : room().all<Ball>()) {
        if (!in_lane(ball)) ball.remove();
      }
      if (spat) return true;
    }
    return false;
  }

  // Strikes at the ball flying at the armour a few frames before it gets there, and says whether
  // that sent a ball back.
  [[nodiscard]] bool strike_back(int slot) {
    const Armour& armour = player<Armour>(slot);
    const auto coming = [&] {
      const Ball* ball = room().find<Ball>([&](const Ball& any) {
        return (armour.position.x - any.position.x) * any.velocity.x > 0;
      });
      // At speed 14 the strike comes when the ball is within 64 + 4 * 14 = 120 units.
      return ball != nullptr && std::abs(ball->position.x - armour.position.x) <
                                    kStrikeReach + kFramesOfLead * std::abs(ball->velocity.x);
    };
    if (!step_until(coming)) return false;
    // Read before the tap, because the ball may be turned during the tap's own frames.
    const int spat = heard(snd_escupebola);
    tap(slot);
    return step_until([&] { return heard(snd_escupebola) > spat; }, kStrikeFrames);
  }

 private:
  static constexpr double kLaneWidth = 40;
  static constexpr int kMostFlights = 20;
  static constexpr double kFlyerStartBelow = 60;
  static constexpr int kSideChosen = 2;
  static constexpr int kFramesPastTheLane = 30;
  static constexpr double kStrikeReach = 64;
  static constexpr double kFramesOfLead = 4;
  static constexpr int kStrikeFrames = 10;

  double flyer_x_ = 0;
};

struct Lane {
  int left;
  int right;
};
// Slots that face each other at the same height; note that the second entry has 4 on the left and
// 3 on the right.
constexpr Lane kLanes[]{{1, 2}, {4, 3}, {5, 6}};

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
  // The waiting sprite is back before the recharge is over: this tap comes too early and makes no
  // sound, the next one strikes.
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
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_EQ(match.state().puntajeparcial, (PerSlot<int>{{0, -1}}));
  match.step(44);
  EXPECT_EQ(match.player<Armour>(2).sprite, &spr_armadura2_m);
  match.step();
  EXPECT_EQ(match.player<Armour>(2).sprite, &spr_armadura_espera2);
}

TEST(Armours, InEveryRoomABallRalliesAcrossEveryLane) {
  for (int players = 2; players <= 6; ++players) {
    for (const Lane lane : kLanes) {
      for (const bool from_left : {true, false}) {
        const int first = from_left ? lane.left : lane.right;
        const int partner = from_left ? lane.right : lane.left;
        if (first > players) continue;
        SCOPED_TRACE(testing::Message() << players << " players, from slot " << first);
        QuietHall match(players);
        // In rooms of three and five the last armour has nobody opposite. Its struck ball must
        // then leave the hall without changing a score.
        if (partner > players) {
          ASSERT_TRUE(match.spit_at(first));
          ASSERT_TRUE(match.strike_back(first));
          EXPECT_TRUE(match.step_until([&] { return match.count<Ball>() == 0; }));
          EXPECT_EQ(match.state().puntajeparcial, PerSlot<int>{});
          continue;
        }
        EXPECT_EQ(match.player<Armour>(first).position.y, match.player<Armour>(partner).position.y);
        ASSERT_TRUE(match.spit_at(first));
        ASSERT_TRUE(match.strike_back(first));
        ASSERT_TRUE(match.strike_back(partner));
        ASSERT_TRUE(match.strike_back(first));
        EXPECT_EQ(match.state().puntajeparcial, PerSlot<int>{});
      }
    }
  }
}

TEST(Armours, AtAnySpeedATimelyStrikeTurnsABallOnceAndTheBallThenHits) {
  for (const double base_speed : {6, 13, 30, 80}) {
    for (int lead = 0; lead < 10; ++lead) {
      SCOPED_TRACE(testing::Message() << base_speed << ", " << lead);
      QuietHall match(2);
      match.room().shared<BallSpeed>().velocidadbolas = base_speed;
      // The distance grows with the speed, so lead is a number of frames: at 80 and lead 9 the
      // ball starts 810 away.
      match.throw_at(1, 90 + base_speed * lead);
      match.down(1);
      ASSERT_TRUE(match.step_until([&] { return match.heard(snd_escupebola) == 2; }));
      match.step();
      // A fresh ball flies at about the base plus 3 and a strike doubles that: base 30 gives 66.
      EXPECT_NEAR(match.newest<Ball>().velocity.x, 2 * (base_speed + 3), 2.1);

      ASSERT_TRUE(match.step_until([&] { return match.count<Ball>() == 0; }));
      EXPECT_EQ(match.heard(snd_escupebola), 2);
      EXPECT_EQ(match.state().puntajeparcial, (PerSlot<int>{{0, -1}}));
    }
  }
}

// Wherever a ball is when a strike appears in its path, even deep inside it, and however slowly
// the struck ball flies, the strike turns it once: it goes back across the hall and hurts the
// armour opposite, never the one that struck it.
TEST(Armours, AStrikeThatMeetsABallSendsItAwayOnce) {
  // Here left means the armour that strikes, so the second pair tests a striker on the right.
  for (const Lane lane : {Lane{1, 2}, Lane{2, 1}}) {
    for (const double base_speed : {6, 9, 14}) {
      int turned = 0;
      for (double from = 42; from <= 120; ++from) {
        SCOPED_TRACE(testing::Message() << "slot " << lane.left << ", base " << base_speed
                                        << ", ball " << from << " in front");
        QuietHall match(2);
        match.room().shared<BallSpeed>().velocidadbolas = base_speed;
        match.throw_at(lane.left, from);
        const int spat = match.heard(snd_escupebola);
        match.tap(lane.left);
        ASSERT_TRUE(match.step_until([&] { return match.count<Ball>() == 0; }));
        // A strike that does not turn the ball is passed over; the minimum of 20 out of 79 starts
        // below keeps the test from passing with none turned.
        if (match.heard(snd_escupebola) == spat) continue;
        ++turned;
        EXPECT_EQ(match.heard(snd_escupebola), spat + 1);
        EXPECT_EQ(match.score(lane.left), 0);
        EXPECT_EQ(match.score(lane.right), -1);
      }
      EXPECT_GE(turned, 20);
    }
  }
}

TEST(Armours, OfTheLastTwoToTakeTheirFourthBallTogetherTheLaterWins) {
  QuietHall match(2);
  match.step(5);
  for (const int slot : {1, 2}) {
    // One hit short of the fourth, so the two balls, thrown from the same 40 units, decide the
    // match together.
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
      // Takes the old score and clears it, so a score of -1 adds 1 to hits and neither armour
      // builds up to a fourth hit.
      hits -= std::exchange(match.score(slot), 0);
    }
  }
  EXPECT_EQ(hits, match.heard(snd_escupebola));
  // Two lanes, 20 flights and a 0.8 chance of a ball make 32 expected; the margin for luck accepts
  // 25 to 39.
  EXPECT_NEAR(hits, 2 * kFlights * 0.8, 7);
}

}  // namespace
}  // namespace kandoria::armaduras
