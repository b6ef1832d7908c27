/*
 * Feeds items to eaters directly and measures what follows: the score, the sounds, how far an
 * eater runs and how long an effect lasts. EmptyHamper removes the controller, so an item is there
 * only when a test puts it there; the last test keeps the controller to see how it fills the room.
 * Effects are timed in frames, at sixty to the second, and a sprint before and after an item shows
 * the change in speed.
 */
#include "assets/09_pac.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "games/09_pac/controller.h"
#include "games/09_pac/eater.h"
#include "games/09_pac/items.h"
#include "support/match.h"

namespace kandoria::pac {
namespace {

constexpr int kPac = 9;
constexpr Vec2 kStartOfLane{200, 100};  // nothing stands to the right of it for a long way

// A match in which no items appear by themselves.
struct EmptyHamper : Match {
  EmptyHamper() : Match(kPac, 3) { newest<Controller>().remove(); }

  template <class T>
  void feed(int slot) {
    // Made right on the eater, the item is eaten in the one step that follows.
    room().create<T>(player<Eater>(slot).position);
    step();
  }

  // How far eater 1 gets in half a second.
  double sprint() {
    auto& eater = player<Eater>(1);
    // Place and angle are set afresh each time, so the runs can be compared whatever the eater did
    // before.
    eater.position = kStartOfLane;
    eater.angle = 0_deg;
    hold(1, 30);
    return eater.position.x - kStartOfLane.x;
  }
};

TEST(Pac, EatersTurnByTheirSideAndChompAsTheyRun) {
  for (const auto& [slot, turn, chomp] :
       {std::tuple{1, -4_deg, &snd_pac1}, {2, 4_deg, &snd_pac2}, {3, 4_deg, &snd_pac1}}) {
    EmptyHamper match;
    auto& eater = match.player<Eater>(slot);
    const Vec2 start = eater.position = {640, 550};
    const Angle front = eater.front() + turn * 2;

    match.step(2);
    match.hold(slot, 14);
    EXPECT_GT(distance(start, eater.position), 40);
    EXPECT_LT(abs(turn_between(front, direction(start, eater.position))), 0.1_deg);
    // An eater does not coast: it stands still as soon as the hold ends.
    EXPECT_EQ(eater.speed(), 0);
    EXPECT_EQ(match.heard(*chomp), 2);
  }
}

TEST(Pac, FourFruitsWinAndOneEatenInTheFreezeStillCounts) {
  EmptyHamper match;
  match.feed<Fruit>(2);
  EXPECT_EQ(match.count<Fruit>(), 0);
  EXPECT_EQ(match.count<Glint>(), 10);
  // With the one above this makes four, so the match is already decided when eater 1 gets its
  // fruit.
  for (int i = 0; i < 3; ++i) match.feed<Fruit>(2);
  match.feed<Fruit>(1);
  EXPECT_EQ(match.winner(), 2);
  EXPECT_EQ(match.score(1), 1);
  EXPECT_EQ(match.sprint(), 0);
}

TEST(Pac, ABombSlowsAndSilencesForEightSecondsFromTheLastOne) {
  EmptyHamper match;
  const auto& eater = match.player<Eater>(1);
  const double clear_run = match.sprint();
  // The clear run has made chomps of its own, which would spoil the check for silence.
  match.recorder().clear();
  match.feed<Bomb>(1);
  EXPECT_EQ(match.count<Bomb>(), 0);
  EXPECT_EQ(match.count<Explosion>(), 1);
  EXPECT_NEAR(match.sprint(), clear_run / 10, 0.1);
  EXPECT_EQ(match.heard(snd_pac1), 0);

  // The first bomb is 30 frames old by now. If its time were not started again, the daze would be
  // over well before frame 479.
  match.feed<Bomb>(1);
  const Angle front = eater.front();
  match.step(479);
  EXPECT_TRUE(eater.dazed());
  // A dazed eater turns 1 degree a frame instead of 4. The difference is not folded into a single
  // turn, so it reads 479 and not 119.
  EXPECT_NEAR((front - eater.front()).degrees, 479, 0.1);
  match.step();
  EXPECT_FALSE(eater.dazed());
}

TEST(Pac, APowerUpBoostsForFiveSecondsFromTheLastOne) {
  EmptyHamper match;
  const double normal_run = match.sprint();
  match.feed<PowerUp>(1);
  EXPECT_GT(match.sprint(), normal_run * 1.5);

  match.feed<PowerUp>(1);
  // Five seconds are 300 frames, counted from the second power-up although the first had already
  // run through a sprint.
  match.step(299);
  EXPECT_TRUE(match.player<Eater>(1).boosted());
  match.step();
  EXPECT_FALSE(match.player<Eater>(1).boosted());
}

TEST(Pac, BothEatersSoundABumpAndThenKeepQuietForAWhile) {
  EmptyHamper match;
  // Each bump that sounds adds two knocks, one for each eater. The second bump comes 101 frames
  // after the first and is silent; the third, 161 frames after the second, is heard again and
  // brings the total to 4.
  for (const auto& [pause, knocks] : {std::pair{100, 2}, {160, 2}, {1, 4}}) {
    match.player<Eater>(1).position = kStartOfLane;
    match.player<Eater>(2).position = kStartOfLane + Vec2{58, 0};
    match.step();
    // Parting them ends the contact, so that the next round is a new bump.
    match.player<Eater>(2).position.x += 100;
    match.step(pause);
    EXPECT_EQ(match.heard(snd_balaseco), knocks);
  }
}

TEST(Pac, TheHamperFillsUpWithNothingOnTopOfAnythingElse) {
  Match match(kPac, 6);
  match.step(29);
  EXPECT_EQ(match.count<PowerUp>(), 0);
  match.step(1000);
  EXPECT_EQ(match.count<Fruit>(), 1);
  EXPECT_EQ(match.count<PowerUp>(), 1);
  EXPECT_EQ(match.count<Bomb>(), 15);
  for (const Item& item : match.room().all<Item>()) {
    for (const Instance& other : match.room().all<Instance>()) {
      // Compares with everything in the room, not just other items; the first half lets an item
      // overlap itself.
      EXPECT_TRUE(&item == &other || !item.overlaps(other)) << item.type() << " " << other.type();
    }
  }
}

}  // namespace
}  // namespace kandoria::pac
