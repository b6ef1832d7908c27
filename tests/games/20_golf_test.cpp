/*
 * Checks the golf game from the power bar and the shot to the water, the islands and the score.
 * Some tests let the controller raise islands, and others remove it and place their own, so that
 * no random island interferes. Balls are either shot from the tee by holding a button or created
 * in mid-flight with a chosen velocity. The last tests sweep seats, island kinds and positions to
 * show that the course stays playable.
 */
#include "assets/20_golf.h"
#include "assets/effects.h"
#include "games/20_golf/ball.h"
#include "games/20_golf/controller.h"
#include "games/20_golf/course.h"
#include "games/20_golf/island.h"
#include "support/match.h"

namespace kandoria::golf {
namespace {

constexpr int kGolf = 20;

// Picks the slot's ball nearest to its tee, which need not lie on it: between a shot and the next
// tee-up it is the ball in flight. The result is dereferenced at once, so the slot must have a
// ball. A reference taken before a shot stays with that ball and does not move on to its
// successor.
Ball& ball_at_tee(Match& match, int slot) {
  return *nearest_ball(match.room(), Slot{slot}, match.player<Golfer>(slot).tee());
}

// Takes the course over from the controller.
Island& stand_island(Match& match, int kind, Vec2 at) {
  match.newest<Controller>().remove();
  auto& island = match.room().create<Island>(at, kind);
  // With its final height equal to where it starts, the island has no way left to rise and can be
  // played on after a single step.
  island.miyfinal = static_cast<int>(at.y);
  match.step();
  return island;
}

Ball& ball_in_flight(Match& match, int slot, Vec2 at, Vec2 velocity) {
  auto& ball = match.room().create<Ball>(at, Slot{slot});
  ball.velocity = velocity;
  return ball;
}

TEST(Golf, ThePowerRunsUpAndDownAndKeepsItsDirectionOverARelease) {
  Match match(kGolf, 2);
  const auto& golfer = match.player<Golfer>(1);
  match.step();
  match.down(1);
  // The bar moves by 4 a frame: 20 after the first, 20 + 41 * 4 = 184 at the top, then 184 - 10 *
  // 4 = 144 on the way down.
  for (const auto& [frames, power] : {std::pair{1, 20}, {41, 184}, {10, 144}}) {
    match.step(frames);
    EXPECT_EQ(golfer.power(), power);
  }
  match.up(1);
  match.step(7);
  match.down(1);
  // The first hold opened at 20, this one at 12, because the bar was falling when it was let go.
  // It takes one more step down before it turns upwards.
  for (const int power : {12, 16, 20}) {
    match.step();
    EXPECT_EQ(golfer.power(), power);
  }
}

TEST(Golf, HoldingFixesTheAimAndLettingGoShootsAndTeesUpTheNextBall) {
  for (const auto& [slot, aim] : {std::pair{1, 60_deg}, {2, 120_deg}}) {
    Match match(kGolf, 2);
    const auto& ball = ball_at_tee(match, slot);
    match.step(59);  // past the top of the swing
    match.hold(slot, 20);
    EXPECT_EQ(ball.aim(), aim);
    // A hold of 20 frames gives a power of 20 + 19 * 4 = 96.
    EXPECT_NEAR(ball.velocity.x, polar(96 * Ball::kSpeedPerPower, aim).x, 0.01);
    EXPECT_EQ(match.heard(snd_golf42_lanzar), 1);

    match.step(4);
    // The type differs by slot, so the other player's ball is not counted. The next ball comes in
    // the fifth frame after the hold, not before.
    EXPECT_EQ(match.count(ball.type()), 1);
    match.step();
    EXPECT_EQ(match.count(ball.type()), 2);
    EXPECT_TRUE(ball_at_tee(match, slot).ready());
    EXPECT_EQ(ball_at_tee(match, slot).speed(), 0);
  }
}

TEST(Golf, ABallInTheWaterSplashesAndIsReplacedAndTheDropsGoAway) {
  Match match(kGolf, 2);
  ball_at_tee(match, 1).position = {330, kWaterLevel};
  ASSERT_TRUE(match.step_until([&] { return match.heard(snd_splash) == 1; }));
  EXPECT_EQ(match.count<WaterDrop>(), 15);
  EXPECT_LT(distance(ball_at_tee(match, 1).position, match.player<Golfer>(1).tee()), 1);
  match.step(60);
  EXPECT_EQ(match.count<WaterDrop>(), 0);
}

TEST(Golf, OnlyTheFirstBallSlowEnoughTakesTheHole) {
  Match match(kGolf, 3);
  stand_island(match, 3, {640, 400});
  const Vec2 cup = match.newest<Hole>().position - Vec2{0, 5};
  // At 30 a frame this ball is over the cup after one frame but too fast to drop. The other two
  // lie there at rest, and the one created first scores.
  ball_in_flight(match, 1, cup - Vec2{30, 0}, {30, 0});
  ball_in_flight(match, 2, cup, {});
  ball_in_flight(match, 3, cup, {});
  match.step(5);
  EXPECT_EQ(match.state().puntajeparcial, (PerSlot<int>{{0, 1, 0}}));
  EXPECT_EQ(match.heard(snd_golf42_adentro), 1);
}

TEST(Golf, BallsKnockOnTheLeftCornerAndPassThroughTheRight) {
  Match match(kGolf, 2);
  stand_island(match, 3, {640, 400});
  // The two balls are mirror images, 110 to either side of the island's middle and rolling inward,
  // so any difference in height comes from the corners alone.
  const auto& left = ball_in_flight(match, 1, {640 - 110, 339.5}, {3, 0});
  const auto& right = ball_in_flight(match, 2, {640 + 110, 339.5}, {-3, 0});
  match.step(14);
  EXPECT_LT(left.position.y, 339);
  EXPECT_NEAR(right.position.y, 339.5, 0.5);
  EXPECT_EQ(match.heard(snd_golpebola42), 2);
}

TEST(Golf, AnIslandRisesStandsSinksWhenHoledAndLeavesNothingBehind) {
  Match match(kGolf, 2);
  match.step(31);
  const Ref island = match.newest<Island>();
  const Ref hole = match.newest<Hole>();
  // Fixes the final height, so that the resting place checked below is known: the island stops at
  // 312, just past 313.
  island->miyfinal = 313;
  match.step(50);
  // The view is shifted while the island rises and must be back at zero once it stands.
  EXPECT_NE(match.room().view, Vec2{});
  match.step(100);
  EXPECT_EQ(island->position.y, 312);
  EXPECT_EQ(match.room().view, Vec2{});
  EXPECT_EQ(match.count<Drip>(), 0);

  ball_in_flight(match, 2, hole->position - Vec2{0, 30}, {});
  ASSERT_TRUE(match.step_until([&] { return !island; }));
  EXPECT_EQ(match.score(2), 1);
  // Heard once for the rise and once for the sinking.
  EXPECT_EQ(match.heard(snd_terr42), 2);
  match.step(30);
  EXPECT_EQ(match.count<Fitting>(), 0);
  match.step(120);
  EXPECT_TRUE(match.newest<Island>().standing());
}

TEST(Golf, EveryPieceHoldsItsPlaceOnItsIslandRisingRestingAndSinking) {
  for (int kind = 1; kind <= 5; ++kind) {
    Match match(kGolf, 2);
    match.newest<Controller>().remove();
    const Ref island = match.room().create<Island>({640, 716}, kind);
    island->miyfinal = 400;
    struct Seat {
      Ref<Fitting> piece;
      Vec2 offset;
    };
    std::vector<Seat> seats;
    for (Fitting& piece : match.room().all<Fitting>()) {
      // Taken before the first step, so the island's starting pose is the reference for every
      // later frame.
      seats.push_back({piece, piece.position - island->position});
    }
    const Ref hole = match.newest<Hole>();

    int worst_frame = 0;
    double worst_shift = 0;
    double worst_turn = 0;
    const auto watch = [&](int frames) {
      for (int i = 0; i < frames && island; ++i) {
        match.step();
        for (const auto& [piece, offset] : seats) {
          // The step just run may have removed the island or a piece, and the references turn
          // empty when that happens.
          if (!piece || !island) continue;
          const double shift = distance(piece->position - island->position, offset);
          const double turn = abs(turn_between(island->angle, piece->angle)).degrees;
          // Must come before the two maxima are updated, or no frame would ever exceed them.
          if (shift > worst_shift || turn > worst_turn) worst_frame = match.room().frames_run();
          worst_shift = std::max(worst_shift, shift);
          worst_turn = std::max(worst_turn, turn);
        }
      }
    };
    watch(100);  // up, and standing for a while
    ASSERT_TRUE(island->standing());
    // A long rest shows up slow drift that a short one would hide.
    watch(400);
    ball_in_flight(match, 1, hole->position - Vec2{0, 30}, {});
    watch(200);  // down, and gone
    EXPECT_FALSE(island);
    EXPECT_LT(worst_shift, 1) << "island " << kind << ", frame " << worst_frame;
    EXPECT_LT(worst_turn, 1) << "island " << kind << ", frame " << worst_frame;
  }
}

TEST(Golf, AfterTheWinTheBarStillFillsButNothingIsShotAndNoIslandComes) {
  Match match(kGolf, 2);
  match.score(2) = kWinningScore;
  match.step(40);
  match.hold(1, 10);
  // Ten frames of holding fill the bar to 20 + 9 * 4 = 56, as they would before the win.
  EXPECT_EQ(match.player<Golfer>(1).power(), 56);
  match.step(200);
  EXPECT_EQ(match.heard(snd_golf42_lanzar), 0);
  EXPECT_EQ(match.count<Island>(), 0);
}

TEST(Golf, NoLedgeIsInTheWayOfTheSteepestShot) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    for (const Slot slot : slots_in_play(players)) {
      Match match(kGolf, players);
      const Ref ball = ball_at_tee(match, slot.number);
      match.step(49);
      match.hold(slot.number, 42);  // the aim at its steepest, and full power
      // The 42 frames held give 20 + 41 * 4 = 184. Sideways speed stays constant in free flight,
      // so any change in it means that the ball has struck something.
      const double ahead = polar(184 * Ball::kSpeedPerPower, 75_deg).x * slot.inward();
      // Checked right after the shot and again 20 frames later, both times still climbing.
      for (const int frames : {0, 20}) {
        match.step(frames);
        ASSERT_TRUE(ball) << "slot " << slot.number << " of " << players;
        EXPECT_NEAR(ball->velocity.x, ahead, 0.01) << "slot " << slot.number << " of " << players;
        EXPECT_LT(ball->velocity.y, 0) << "slot " << slot.number << " of " << players;
      }
    }
  }
}

// Plays a fan of shots from the tee all at once, since balls pass through each other.
bool can_hole(int players, Slot slot, int kind, Vec2 island) {
  Match match(kGolf, players);
  stand_island(match, kind, island);
  const Vec2 tee = match.player<Golfer>(slot.number).tee();
  // Steps through 13 aims from 75 down to 21 degrees, each with 37 powers from 40 to 184. Balls of
  // earlier aims may still be in the air during a later one, which does no harm, as any of them
  // scoring proves that the hole can be reached.
  for (Angle aim = 75_deg; aim > 20_deg; aim -= 4.5_deg) {
    for (int power = 40; power <= 184; power += 4) {
      const Vec2 shot = polar(power * Ball::kSpeedPerPower, aim);
      ball_in_flight(match, slot.number, tee, scaled(shot, {slot.inward(), 1}));
    }
    if (match.step_until([&] { return match.score(slot.number) > 0; }, 200)) return true;
  }
  return false;
}

TEST(Golf, EverySeatCanHoleEveryIslandAtTheEndsOfItsRange) {
  // Heights grow downwards, so the highest place has the smaller number. Together with the two
  // sides, 76 left and right of 640, they make four places for each kind, or 20 islands for each
  // seat.
  for (const auto& [players, highest, lowest] :
       {std::tuple{2, 312.0, 576.0}, {4, 312.0, 576.0}, {5, 500.0, 632.0}, {6, 500.0, 632.0}}) {
    for (const Slot slot : slots_in_play(players)) {
      for (int kind = 1; kind <= 5; ++kind) {
        for (const Vec2 at : {Vec2{564, highest}, {716, highest}, {564, lowest}, {716, lowest}}) {
          EXPECT_TRUE(can_hole(players, slot, kind, at))
              << "slot " << slot.number << " of " << players << ", island " << kind << " at "
              << testing::PrintToString(at);
        }
      }
    }
  }
}

}  // namespace
}  // namespace kandoria::golf
