// The ledger of points lost, as the games book into it.

#include "games/kit/ledger.h"
#include "assets/11_arqueros.h"
#include "effects/solids.h"
#include "games/05_vikingos/viking.h"
#include "games/11_arqueros/archer.h"
#include "games/11_arqueros/arrow.h"
#include "support/match.h"

namespace kandoria {
namespace {

constexpr int kVikings = 5;
constexpr int kArchers = 11;

const std::vector<PointsLost>& ledger(Match& match) {
  return match.room().shared<Ledger>().entries();
}

// A cause made on its victim is booked as born touching it, and so point-blank, to its owner. A
// viking's axe serves: let go inside a passing rider it would pass through, so here the rider loses
// the point to it directly.
TEST(Ledger, ACauseMadeOnItsVictimIsBookedPointBlankToItsOwner) {
  Match match(kVikings, 2);
  match.step(2);
  auto& victim = match.player<vikingos::Viking>(1);
  auto& axe =
      match.room().create<vikingos::Axe>(victim.position, match.player<vikingos::Viking>(2));
  victim.lose_a_point(axe);

  ASSERT_EQ(ledger(match).size(), 1U);
  const PointsLost& lost = ledger(match).front();
  EXPECT_EQ(lost.victim, Slot{1});
  EXPECT_EQ(lost.owner, Slot{2});
  EXPECT_EQ(lost.cause, "obj_proyectil2");
  EXPECT_EQ(lost.points, 1);
  EXPECT_EQ(lost.age, 0);
  EXPECT_TRUE(lost.born_touching);
  EXPECT_TRUE(lost.point_blank());
  EXPECT_FALSE(lost.self_inflicted());
  EXPECT_EQ(match.score(1), -1);
}

// Something of slot 2's that stays where it is made, as large as an axe.
class Still final : public Instance {
 public:
  Still() : Instance("obj_proyectil2") {}

 private:
  void created() override {
    add_body({.kind = BodyKind::kKinematic, .shape = Shape::circle(22), .mass = 1});
  }
};

// Whether a young cause was born on its victim is told from where the victim stood when it was
// made, not from where it stands when it loses the point: a rider riding into what was made ahead
// of it saw it there, and one riding off what was made on it did not.
TEST(Ledger, ACauseIsBornTouchingOnlyIfItWasMadeOnItsVictim) {
  struct Case {
    double ahead;  // of the rider's middle when it is made, along its way to the right
    int frames;    // from then until the rider loses the point
    bool born_touching;
  };
  for (const auto& [ahead, frames, born_touching] :
       {Case{60, 10, false}, Case{-30, 10, true}, Case{0, 0, true}}) {
    Match match(kVikings, 2);
    auto& rider = match.player<vikingos::Viking>(1);
    // At full speed to the right, just after turning at the left end, with the track ahead.
    ASSERT_TRUE(match.step_until([&] { return rider.velocity.x < -4.5; }, 600));
    ASSERT_TRUE(match.step_until([&] { return rider.velocity.x > 4.5; }, 600));
    auto& still = match.room().create<Still>(rider.position + Vec2{ahead, -20});
    EXPECT_EQ(still.overlaps(rider), born_touching) << ahead;
    match.step(frames);
    ASSERT_GT(rider.velocity.x, 4.5) << "the rider turned";
    ASSERT_NE(still.overlaps(rider), ahead < 0) << ahead << ": the fixture is off";
    cost_a_point(rider, still, Slot{2});

    const PointsLost& lost = ledger(match).back();
    EXPECT_EQ(lost.age, frames);
    EXPECT_EQ(lost.born_touching, born_touching) << ahead;
    EXPECT_EQ(lost.point_blank(), born_touching) << ahead;
  }
}

// A player's own cause is made at its own hand, so only its age makes it point-blank when it comes
// back: a shell made inside its tank that flies off a wall and home after 8 frames was seen.
TEST(Ledger, AnOwnCauseMadeOnItsOwnerIsPointBlankOnlyByItsAge) {
  for (const int frames : {0, kPointBlankFrames, kPointBlankFrames + 1, kBirthInSightFrames}) {
    Match match(kVikings, 2);
    match.step(2);
    auto& rider = match.player<vikingos::Viking>(1);
    auto& own = match.room().create<Still>(rider.position);
    ASSERT_TRUE(own.overlaps(rider));
    match.step(frames);
    cost_a_point(rider, own, Slot{1});

    const PointsLost& lost = ledger(match).back();
    EXPECT_FALSE(lost.born_touching) << frames;
    EXPECT_EQ(lost.point_blank(), frames <= kPointBlankFrames) << frames;
    EXPECT_TRUE(lost.self_inflicted());
  }
}

// Arrows made in the open, flying into archer 1: one of archer 2's from the side, and one of its
// own that rises and falls back on it. Only the ground and the toadstools are left standing.
TEST(Ledger, AnArrowIsBookedWithItsFlightAndItsOwner) {
  struct Case {
    int owner;
    Vec2 from;  // the archer's chest
    Vec2 velocity;
    int least_age;
    double least_distance;  // from its birthplace, as the crow flies
  };
  for (const auto& [owner, from, velocity, least_age, least_distance] :
       {Case{2, {240, 0}, {-20, 0}, 10, 150}, Case{1, {0, -60}, {0, -12}, 20, 0}}) {
    Match match(kArchers, 2);
    for (Wall& wall : match.room().all<Wall>()) {
      if (wall.sprite != &arqueros::spr_hongo && wall.sprite != &arqueros::spr_suelo &&
          wall.sprite != nullptr) {
        wall.remove();
      }
    }
    const auto& archer = match.player<arqueros::Archer>(1);
    const Vec2 birthplace = archer.position - Vec2{0, 20} + from;
    auto& arrow = match.room().create<arqueros::Arrow>(birthplace, Slot{owner});
    arrow.velocity = velocity;
    ASSERT_TRUE(match.step_until([&] { return !ledger(match).empty(); }, 200)) << owner;
    const int frames = match.room().frames_run();

    const PointsLost& lost = ledger(match).front();
    EXPECT_EQ(lost.victim, Slot{1});
    EXPECT_EQ(lost.owner, Slot{owner});
    EXPECT_EQ(lost.cause, arrow.type());
    EXPECT_EQ(lost.age, frames);
    EXPECT_GE(lost.age, least_age);
    EXPECT_NEAR(lost.distance, distance(birthplace, arrow.position), 1);
    EXPECT_GE(lost.distance, least_distance);
    EXPECT_FALSE(lost.born_touching);
    EXPECT_FALSE(lost.point_blank());
    EXPECT_EQ(lost.self_inflicted(), owner == 1);
    EXPECT_EQ(match.score(1), -1);
  }
}

}  // namespace
}  // namespace kandoria
