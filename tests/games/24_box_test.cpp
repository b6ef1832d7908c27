/*
 * Sets up boxing matches and checks walking, clinches, knock-outs and fallen boxers. Boxers who
 * touch are locked in a clinch, where button presses count as punches instead of steps; the first
 * to 50 wins it, and the loser slides off stunned with his score one lower. Tests often write
 * positions directly and then step, since the game acts on a touch when a frame is played.
 */
#include "assets/24_box.h"
#include "assets/effects.h"
#include "effects/decals.h"
#include "games/24_box/boxer.h"
#include "games/24_box/fallen_boxer.h"
#include "support/match.h"

namespace kandoria::box {
namespace {

constexpr int kBoxing = 24;
constexpr Vec2 kCentre = kScreen.centre();
// Counted for each boxer by himself, not as a lead: five blows by the other man do not put off the
// fiftieth.
constexpr int kPunchesToWin = 50;

// Sets boxer 2 down touching boxer 1.
void clinch(Match& match, Vec2 first = kCentre, Vec2 offset = {60, 0}) {
  match.player<Boxer>(1).position = first;
  match.player<Boxer>(2).position = first + offset;
  match.step();
}

void punch(Match& match, int slot, int times) {
  for (int i = 0; i < times; ++i) match.tap(slot);
}

TEST(Boxing, TheAimTurnsUntilTheButtonIsHeldAndThenHeWalksAlongIt) {
  Match match(kBoxing, 2);
  const auto& boxer = match.player<Boxer>(1);
  const Vec2 start = boxer.position;
  match.step(27);
  EXPECT_EQ(boxer.aim(), 135_deg);
  EXPECT_EQ(boxer.position, start);

  match.hold(1, 30);
  EXPECT_NEAR(direction(start, boxer.position).degrees, 135, 0.1);
  EXPECT_NEAR(distance(start, boxer.position), 60, 3);
  EXPECT_EQ(boxer.scale.x, -1);
  // The aim stood at 135 (27 frames at 5 degrees) during the walk, then made one more turn after
  // the release.
  EXPECT_EQ(boxer.aim(), 140_deg);
  EXPECT_EQ(match.heard(snd_camina), 3);
  EXPECT_EQ(match.player<Boxer>(2).health(), Boxer::kFullHealth);
}

TEST(Boxing, AClinchSetsThemLevelAndFaceToFaceOnTheSidesTheyCameFrom) {
  // The first offset puts boxer 2 on the left, the second straight above, where he counts as being
  // on the right. They level out halfway in height: 45 below brings both to 22.5 below.
  for (const auto& [offset, side] : {std::pair{Vec2{-40, 45}, -1}, {Vec2{0, -60}, 1}}) {
    Match match(kBoxing, 2);
    clinch(match, kCentre, offset);
    match.hold(1, 20);
    const auto& first = match.player<Boxer>(1);
    const auto& second = match.player<Boxer>(2);
    EXPECT_LT(distance(first.position, kCentre + Vec2{0, offset.y / 2}), 2);
    EXPECT_LT(distance(second.position, first.position + Vec2{70.0 * side, 0}), 0.1);
    EXPECT_EQ(first.scale.x, side);
    EXPECT_EQ(second.scale.x, -side);
    EXPECT_EQ(match.heard(snd_ring), 1);
  }
}

TEST(Boxing, AClinchAtTheRopesLeavesBothInsideTheRing) {
  // Boxer 1 stands 3 or 4 units inside a corner, with boxer 2 on the side of the rope. Standing 70
  // apart from there would put boxer 2 at x 1053 or 228, outside 294 to 986, so the pair has to
  // shift inwards together.
  for (const auto& [first, offset] :
       {std::pair{Vec2{983, 133}, Vec2{0.2, 60}}, {Vec2{298, 593}, Vec2{-1, -60}}}) {
    Match match(kBoxing, 2);
    clinch(match, first, offset);
    match.step(10);
    for (const Boxer& boxer : match.room().all<Boxer>()) {
      EXPECT_TRUE(boxer.in_clinch());
      EXPECT_TRUE((Rect{294, 130, 986, 596}).contains(boxer.position)) << boxer.position.x;
    }
    EXPECT_NEAR(distance(match.player<Boxer>(1).position, match.player<Boxer>(2).position), 70, 1);
  }
}

TEST(Boxing, TheFiftiethPunchSendsTheLoserSlidingAndStunsHim) {
  for (const auto& [winning, losing] : {std::pair{1, 2}, {2, 1}}) {
    Match match(kBoxing, 2);
    const auto& winner = match.player<Boxer>(winning);
    auto& loser = match.player<Boxer>(losing);
    clinch(match);
    punch(match, losing, 5);
    punch(match, winning, kPunchesToWin - 1);
    ASSERT_TRUE(loser.in_clinch());
    EXPECT_EQ(loser.frame, 3);
    match.tap(winning);
    EXPECT_EQ(match.score(losing), -1);
    EXPECT_EQ(winner.health(), Boxer::kFullHealth);

    match.hold(losing, 120);
    EXPECT_NEAR(distance(winner.position, loser.position), 180, 15);
    // He is set within touching distance of the winner, which would start a clinch if he were not
    // stunned.
    loser.position = winner.position + Vec2{0, 60};
    match.step(77);
    EXPECT_TRUE(loser.stunned() && winner.free());
    match.step();
    EXPECT_FALSE(loser.stunned());
    EXPECT_EQ(loser.health(), Boxer::kFullHealth);
  }
}

TEST(Boxing, IfBothAreBeatenAtOnceTheLowerSlotLoses) {
  Match match(kBoxing, 2);
  clinch(match);
  // punch() would play out one boxer's tap before the other's, so both buttons are pressed before
  // a shared step to land the blows in the same frame.
  for (int i = 0; i < kPunchesToWin; ++i) {
    match.down(1);
    match.down(2);
    match.step();
    match.up(1);
    match.up(2);
    match.step();
  }
  EXPECT_EQ(match.score(1), -1);
  EXPECT_EQ(match.score(2), 0);
  EXPECT_EQ(match.player<Boxer>(2).health(), Boxer::kFullHealth);
}

TEST(Boxing, AThirdBoxerOnlyBumpsIntoAClinch) {
  Match match(kBoxing, 3);
  clinch(match);
  match.player<Boxer>(3).position = kCentre - Vec2{60, 0};
  punch(match, 3, 5);
  EXPECT_TRUE(match.player<Boxer>(3).free());
  EXPECT_EQ(match.player<Boxer>(1).health(), Boxer::kFullHealth);
  EXPECT_EQ(match.heard(snd_ring), 1);
}

TEST(Boxing, TheFourthLostClinchKnocksOutAndTheLastBoxerWins) {
  Match match(kBoxing, 2);
  // Three clinches count as lost already, so the one below is the fourth.
  match.score(2) = -3;
  clinch(match);
  punch(match, 1, kPunchesToWin);
  match.step(60);
  EXPECT_TRUE(match.knocked_out(2));
  EXPECT_EQ(match.winner(), 1);

  const auto& fallen = match.newest<FallenBoxer>();
  EXPECT_EQ(fallen.sprite, &spr_boxeador2_ko);
  EXPECT_EQ(fallen.frame, 2);
  EXPECT_EQ(fallen.scale.x, -1);
  EXPECT_EQ(match.count<BloodSplash>(), 1);
  EXPECT_EQ(match.heard(snd_oh), 1);
}

TEST(Boxing, ABoxerShovesHisWayThroughFallenOnes) {
  Match match(kBoxing, 2);
  const auto& boxer = match.player<Boxer>(1);
  const Vec2 start = boxer.position;
  const auto& ahead = match.room().create<FallenBoxer>(start + Vec2{70, 0});
  for (const double y : {-50, 50}) match.room().create<FallenBoxer>(start + Vec2{60, y});
  match.hold(1, 120);
  // Unhindered he would cover about 240 units, 2 in each of the 120 frames.
  EXPECT_GT(boxer.position.x, start.x + 150);
  EXPECT_NE(ahead.position, (start + Vec2{70, 0}));
}

TEST(Boxing, TwoBoxersCannotJamOnAFallenOneBetweenThem) {
  for (int turns = 0; turns < 36; ++turns) {
    for (const double aside : {-24, -12, 0, 12, 24}) {
      Match match(kBoxing, 2);
      auto& first = match.player<Boxer>(1);
      auto& second = match.player<Boxer>(2);
      match.step(turns);
      match.down(1);
      match.step(36);  // half a turn of the other's aim
      match.down(2);
      // Boxer 1 has been walking while the other turned, so both are placed only now. They start
      // 160 apart on one line, heading at each other, with the fallen one up to 24 aside.
      first.position = kCentre - polar(80, first.aim());
      second.position = kCentre + polar(80, first.aim());
      match.room().create<FallenBoxer>(kCentre + polar(aside, first.aim() + 90_deg));
      // The dot product is how far boxer 2 is ahead along boxer 1's heading; it starts at 160 and
      // goes negative once they have passed each other.
      const auto met_or_passed = [&] {
        return first.in_clinch() ||
               dot(second.position - first.position, polar(1, first.aim())) < 0;
      };
      EXPECT_TRUE(match.step_until(met_or_passed, 180)) << first.aim().degrees << ", " << aside;
    }
  }
}

}  // namespace
}  // namespace kandoria::box
