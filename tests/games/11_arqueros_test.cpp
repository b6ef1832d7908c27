#include "assets/11_arqueros.h"
#include "assets/effects.h"
#include "games/11_arqueros/archer.h"
#include "games/11_arqueros/arrow.h"
#include "games/11_arqueros/dead_archer.h"
#include "support/match.h"

namespace kandoria::arqueros {
namespace {

constexpr int kArchers = 11;

Arrow& arrow_at(Match& match, Vec2 at, Vec2 velocity) {
  auto& arrow = match.room().create<Arrow>(at, Slot{1});
  arrow.velocity = velocity;
  return arrow;
}

// From the left for a sign of 1, and from the right for -1.
Arrow& shoot_at(Match& match, int slot, double sign = 1) {
  const Vec2 chest = match.player<Archer>(slot).position - Vec2{0, 20};
  auto& arrow = arrow_at(match, chest - Vec2{sign * 60, 0}, {sign * 20, 0});
  match.step(2);
  return arrow;
}

TEST(Archers, TheBowShootsFromTheSixthFrameOfHoldingAndCreaksOnceACharge) {
  for (const auto& [frames, charge] : {std::pair{5, 0}, {6, 12}, {90, 100}}) {
    Match match(kArchers, 2);
    match.hold(1, frames);
    EXPECT_EQ(match.player<Archer>(1).charge(), 0);
    EXPECT_EQ(match.heard(snd_estirar), charge > 0 ? 1 : 0);
    ASSERT_EQ(match.count<Arrow>(), charge > 0 ? 1 : 0);
    if (charge == 0) continue;
    EXPECT_NEAR(match.newest<Arrow>().speed(), 73.0 * charge / 7500 / Arrow::kMass, 0.3);
  }
}

TEST(Archers, EachSlotTurnsItsOwnWayAndItsArrowFacesAsItsArtNeeds) {
  struct Case {
    int slot;
    Angle shot;  // after 50 frames
    Angle facing;
  };
  for (const auto& [slot, shot, facing] : {Case{1, 160_deg, 0_deg},
                                           {2, 110_deg, 180_deg},
                                           {3, 200_deg, 0_deg},
                                           {4, 70_deg, 0_deg},
                                           {5, 70_deg, 0_deg},
                                           {6, 200_deg, 180_deg}}) {
    Match match(kArchers, 6);
    match.hold(slot, 50);
    const auto& arrow = match.newest<Arrow>();
    EXPECT_LT(abs(turn_between(direction(arrow.velocity), shot)), 2_deg) << slot;
    EXPECT_LT(abs(turn_between(arrow.angle, shot + facing)), 1_deg) << slot;
  }
}

TEST(Archers, AnArrowInTheGroundStaysPutUntilItHasFaded) {
  Match match(kArchers, 2);
  const Ref arrow = arrow_at(match, {600, 600}, {10, 20});
  match.step(10);
  ASSERT_TRUE(arrow->stuck());
  const Vec2 place = arrow->position;
  const Angle angle = arrow->angle;

  match.step(338);
  EXPECT_LT(distance(arrow->position, place), 0.1);
  EXPECT_LT(abs(arrow->angle - angle), 0.1_deg);
  EXPECT_EQ(match.heard(snd_flechapiso), 1);
  match.step();
  EXPECT_FALSE(arrow);
}

TEST(Archers, AnArrowHurtsOnceEvenItsOwnArcherAndKnocksOnlyFromTheLeft) {
  for (const auto& [sign, knocks] : {std::pair{1, 1}, {-1, 0}}) {
    Match match(kArchers, 2);
    shoot_at(match, 1, sign);
    match.step(30);
    EXPECT_EQ(match.score(1), -1);
    EXPECT_EQ(match.heard(snd_palo), knocks);
    EXPECT_GT(match.count("obj_particulaslentas"), 0);
  }
}

TEST(Archers, TheFourthArrowKnocksOutAndTheDeadArcherTakesAllFourAway) {
  Match match(kArchers, 2);
  for (int i = 0; i < 4; ++i) shoot_at(match, 2);
  match.step(3);
  EXPECT_TRUE(match.knocked_out(2));
  EXPECT_EQ(match.winner(), 1);
  EXPECT_EQ(match.count<Arrow>(), 0);

  match.hold(1, 20);
  EXPECT_EQ(match.count<Arrow>(), 0);
  EXPECT_TRUE(match.step_until([&] { return match.count<DeadArcher>() == 0; }));
}

TEST(Archers, OutsideTheRoomOnlyAnArrowFarBelowIsRemoved) {
  Match match(kArchers, 2);
  const Ref skyward = arrow_at(match, {640, 100}, {0, -20});
  const Ref lost = arrow_at(match, {1500, 300}, {});
  match.step(150);
  EXPECT_TRUE(skyward && skyward->stuck());
  EXPECT_FALSE(lost);
}

}  // namespace
}  // namespace kandoria::arqueros
