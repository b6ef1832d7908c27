#include <cmath>
#include <iterator>

#include "assets/05_vikingos.h"
#include "assets/effects.h"
#include "games/05_vikingos/dead_viking.h"
#include "games/05_vikingos/platform.h"
#include "games/05_vikingos/rock.h"
#include "games/05_vikingos/viking.h"
#include "support/match.h"

namespace kandoria::vikingos {
namespace {

constexpr int kVikings = 5;
constexpr Vec2 kOpenAir{400, 120};

// The slot's axe, thrown and then put at rest somewhere else.
Axe& axe_at(Match& match, int slot, Vec2 at) {
  match.tap(slot);
  auto& axe = match.newest<Axe>();
  axe.position = at;
  axe.velocity = {};
  return axe;
}

TEST(Vikings, TheChargeSwingsAndThrowsTheAxeTowardsTheOtherSide) {
  Match match(kVikings, 2);
  match.down(2);
  for (const auto& [frames, charge] : {std::pair{39, 97.5}, {38, 2.5}, {19, 50.0}}) {
    match.step(frames);
    EXPECT_EQ(match.player<Viking>(2).charge(), charge);
  }
  match.up(2);
  match.step();

  const auto& axe = match.newest<Axe>();
  EXPECT_NEAR(direction(axe.velocity).degrees, 135, 2);
  EXPECT_NEAR(axe.speed(), 1 / Axe::kMass, 0.5);
  EXPECT_LT(axe.body().spin(), 0);
  EXPECT_EQ(match.player<Viking>(2).charge(), 0);
}

TEST(Vikings, UnarmedAVikingJumpsOnceAndStaysOverItsPlatform) {
  Match match(kVikings, 2);
  const auto& viking = match.player<Viking>(1);
  const double floor = viking.position.y;
  match.tap(1);
  EXPECT_EQ(match.heard(snd_saltarj3), 0);

  match.tap(1);
  match.step(15);
  match.tap(1);
  EXPECT_EQ(match.heard(snd_saltarj3), 1);
  EXPECT_LT(viking.position.y, floor - 96);
  EXPECT_NEAR(viking.position.x, match.room().oldest<Platform>()->position.x, 0.5);

  match.step(40);
  EXPECT_NEAR(viking.position.y, floor, 1);
  match.tap(1);
  EXPECT_EQ(match.heard(snd_saltarj3), 2);
  EXPECT_EQ(match.heard(snd_lanzarj2), 1);
}

TEST(Vikings, AVikingRearmsAtTheFirstNinetiethFrameWithoutItsAxe) {
  Match match(kVikings, 2);
  axe_at(match, 1, kOpenAir);
  axe_at(match, 2, {900, 400}).velocity = {0, -20};  // in the air for over 90 frames
  match.step(87);
  EXPECT_FALSE(match.player<Viking>(1).armed());
  match.step();
  EXPECT_TRUE(match.player<Viking>(1).armed());
  match.step(91);
  EXPECT_FALSE(match.player<Viking>(2).armed());
  match.step();
  EXPECT_TRUE(match.player<Viking>(2).armed());
}

TEST(Vikings, AnAxeStrikesItsThrowerOnlyAfterItHasBeenClearOfIt) {
  Match match(kVikings, 2);
  match.tap(1);
  match.step(3);
  EXPECT_EQ(match.score(1), 0);

  auto& axe = match.newest<Axe>();
  axe.position = kOpenAir;
  match.step();
  EXPECT_EQ(match.count("obj_proyectil1_inv"), 1);
  axe.position = match.player<Viking>(1).position;
  match.step(3);
  EXPECT_EQ(match.score(1), -1);
  EXPECT_EQ(match.count<Axe>() + match.count("obj_proyectil1_inv"), 0);
}

// Riders of one track pass each other, and an axe let go during a pass is made inside the other
// rider: it must fly before it strikes anyone, and it may meet the rider again as it rides past.
// One that drifts along inside the rider, as a weak throw the rider's way does, shatters against it
// a sixth of a second after it was let go, costing nobody a point.
TEST(Vikings, AnAxeLetGoInsideAPassingVikingPassesThroughItAndStrikesItOnlyOnceClear) {
  Match match(kVikings, 2);
  auto& rider = match.player<Viking>(2);
  auto& axe = match.room().create<Axe>(rider.position, match.player<Viking>(1));
  match.step(3);
  EXPECT_EQ(match.score(2), 0);
  EXPECT_EQ(match.count<Axe>(), 1);

  // Out of it, and back into it while the rider is still riding past.
  const auto meet_again = [&](int frames_out) {
    axe.position = kOpenAir;
    axe.velocity = {};
    match.step(frames_out);
    axe.position = rider.position;
    match.step();
  };
  meet_again(3);
  EXPECT_EQ(match.score(2), 0);
  meet_again(7);
  EXPECT_EQ(match.score(2), -1);
  EXPECT_EQ(match.count<Axe>(), 0);
}

// A rider that passes the thrower close by, as riders of one track do, would be struck by an axe
// let go beside it before anyone saw it fly: such an axe flies past it. One let go further off
// strikes it, and so does one let go beside it that has been seen flying before it gets there, as
// a weak throw after a rider riding the same way.
TEST(Vikings, AnAxeLetGoCloseBesideAPassingVikingFliesPastItUnlessSeenFlyingFirst) {
  struct Throw {
    double gap;      // between the axe's edge and the rider's box, as it is let go
    double closing;  // how fast the axe gains on the rider
    int points_lost;
  };
  for (const Throw& shot : {Throw{-10, 20, 0}, Throw{20, 20, 0}, Throw{50, 20, 0},
                            Throw{110, 20, 1}, Throw{30, 3, 1}}) {
    SCOPED_TRACE(testing::Message() << shot.gap << " off, gaining " << shot.closing);
    Match match(kVikings, 2);
    auto& rider = match.player<Viking>(2);
    const Vec2 at{rider.bounds().left - Axe::kRadius - shot.gap, rider.position.y};
    auto& axe = match.room().create<Axe>(at, match.player<Viking>(1));
    for (int frame = 0; frame < 16 && match.count<Axe>() > 0; ++frame) {
      axe.velocity = {rider.velocity.x + shot.closing, 0};
      match.step();
    }
    EXPECT_EQ(match.score(2), -shot.points_lost);
  }
}

TEST(Vikings, AnAxeThatDriftsAlongInsideAPassingVikingShattersAgainstIt) {
  Match match(kVikings, 2);
  auto& rider = match.player<Viking>(2);
  auto& axe = match.room().create<Axe>(rider.position, match.player<Viking>(1));
  int frames_inside = 0;
  for (; frames_inside < 20 && match.count<Axe>() > 0; ++frames_inside) {
    axe.position = rider.position;
    axe.velocity = {};
    match.step();
  }
  EXPECT_EQ(match.count<Axe>(), 0);
  EXPECT_GT(frames_inside, 8);
  EXPECT_LT(frames_inside, 13);
  match.step(30);
  EXPECT_EQ(match.score(1), 0);
  EXPECT_EQ(match.score(2), 0);
}

TEST(Vikings, AnAxeOutlivesItsThrowerAndCanDecideTheMatch) {
  Match match(kVikings, 3);
  auto& axe = axe_at(match, 1, kOpenAir);
  match.score(1) = kKnockOutScore;
  match.score(2) = kKnockOutScore + 1;
  match.step(3);
  axe.position = match.player<Viking>(2).position;
  match.step(4);
  EXPECT_EQ(match.count<DeadViking>(), 2);
  EXPECT_EQ(match.winner(), 3);

  match.tap(3);
  EXPECT_EQ(match.count<Axe>(), 0);
  EXPECT_TRUE(match.step_until([&] { return match.count<DeadViking>() == 0; }));
}

TEST(Vikings, TwoAxesThatMeetClashOnceAndBothShatter) {
  Match match(kVikings, 2);
  axe_at(match, 1, kOpenAir);
  axe_at(match, 2, kOpenAir);
  match.step();
  EXPECT_EQ(match.heard(snd_choquehachas1) + match.heard(snd_choquehachas2), 1);
  EXPECT_EQ(match.heard(snd_hachasedestruye), 2);
}

TEST(Vikings, AnAxeWearsOutAfterTenKnocksAndVanishesSilentlyAboveTheScreen) {
  Match match(kVikings, 2);
  const Ref axe = axe_at(match, 1, kOpenAir);
  for (int i = 0; i < 20 && axe; ++i) {
    axe->position = {40, 200};
    match.step();
  }
  EXPECT_EQ(match.heard(snd_hachapared), 10);

  axe_at(match, 2, kOpenAir).velocity = {0, -30};
  match.step(25);
  EXPECT_EQ(match.count<Axe>(), 0);
  EXPECT_EQ(match.heard(snd_hachasedestruye), 1);
}

// In the rooms for three and five, some tracks cross the middle, under the rocks.
TEST(Vikings, PlatformsAndRocksKeepToTheirTracksAndClearOfEachOther) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    SCOPED_TRACE(players);
    Match match(kVikings, players);
    for (int frame = 0; frame < 2000; ++frame) {
      match.step();
      for (const Rock& rock : match.room().all<Rock>()) {
        ASSERT_TRUE(kScreen.contains(rock.position));
        ASSERT_GT(rock.distance_to<Platform>(), 0);
        ASSERT_GT(rock.distance_to<Viking>(), 0);
      }
      for (const Platform& platform : match.room().all<Platform>()) {
        ASSERT_TRUE(kScreen.grown(-80).contains(platform.position));
      }
    }
  }
}

// Of six, the two sides' tracks meet at the middle, where each side's inner rider turns facing the
// other's. Slots 3 and 6 let go of the axe in front of them, 20 units nearer the rider across, so
// the inner riders turn far enough apart that such an axe has flown for three frames before it
// reaches the other: else a throw at the turn strikes across the middle with no flight at all, and
// only one way.
TEST(Vikings, TheInnerRidersOfSixTurnOutOfEachOthersReachAtTheMiddle) {
  constexpr double kReach = 115;  // an axe's run in three frames, its radius and half a body
  Match match(kVikings, 6);
  std::vector<int> left;
  std::vector<int> right;
  for (const Slot slot : slots_in_play(6)) {
    const bool on_left = match.player<Viking>(slot.number).position.x < kScreen.centre().x;
    (on_left ? left : right).push_back(slot.number);
  }
  ASSERT_EQ(left.size(), 3);
  double nearest = kScreen.width();
  for (int frame = 0; frame < 2000; ++frame) {
    match.step();
    for (const int one : left) {
      for (const int other : right) {
        nearest = std::min(
            nearest, match.player<Viking>(other).position.x - match.player<Viking>(one).position.x);
      }
    }
  }
  EXPECT_GT(nearest, kReach);
}

// Alive and on its platform: a viking in a jump is only passing by.
bool standing(const Room& room, const Viking& viking) {
  const auto* platform =
      room.find<Platform>([&](const Platform& p) { return p.slot() == viking.slot(); });
  const double deck = platform->position.y - Platform::kSize.y / 2 - Viking::kSoles;
  return std::abs(viking.position.y - deck) < 1;
}

// Ten minutes of riding, with nobody pressing and with every seat pressing at random: two vikings
// may pass each other, but none rides or starts hidden behind another.
TEST(Vikings, NoVikingRidesHiddenBehindAnother) {
  constexpr double kBodyWidth = 54;
  constexpr double kNear = 40;
  constexpr int kLongestPass = 20;  // frames
  for (int players = 3; players <= kMaxPlayers; ++players) {
    for (const bool pressing : {false, true}) {
      SCOPED_TRACE(testing::Message() << players << " players" << (pressing ? ", pressing" : ""));
      Match match(kVikings, players, {.seed = static_cast<std::uint64_t>(players)});
      if (pressing) match.set_pilots(slots_in_play(players), playtest::PilotKind::kBlind);
      const auto vikings = match.room().all<Viking>();
      for (auto a = vikings.begin(); a != vikings.end(); ++a) {
        for (auto b = std::next(a); b != vikings.end(); ++b) {
          EXPECT_GT(distance(a->position, b->position), kBodyWidth) << a->type() << b->type();
        }
      }

      PerSlot<PerSlot<int>> together{};
      for (int frame = 1; frame <= playtest::kLongestMatch; ++frame) {
        match.state().puntajeparcial = {};  // nobody is knocked out
        match.step();
        for (const Slot a : slots_in_play(players)) {
          for (const Slot b : slots_in_play(players)) {
            if (b.number <= a.number) continue;
            const Viking& one = match.player<Viking>(a.number);
            const Viking& other = match.player<Viking>(b.number);
            const bool hidden = standing(match.room(), one) && standing(match.room(), other) &&
                                distance(one.position, other.position) < kNear;
            together[a][b] = hidden ? together[a][b] + 1 : 0;
            ASSERT_LE(together[a][b], kLongestPass)
                << "slots " << a.number << " and " << b.number << " at frame " << frame;
          }
        }
      }
      if (pressing) {
        EXPECT_GT(match.heard(snd_lanzarj2), 100);
      }
    }
  }
}

}  // namespace
}  // namespace kandoria::vikingos
