#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "assets/effects.h"
#include "effects/particles.h"
#include "games/27_arana/lance.h"
#include "games/27_arana/spider.h"
#include "match_frame/player_button.h"
#include "support/match.h"

namespace kandoria::arana {
namespace {

constexpr int kArana = 27;

void remove_launchers(Match& match) {
  for (Launcher& launcher : match.room().all<Launcher>()) launcher.remove();
}

TEST(Spider, ClimbsToTheTopWhileHeldAndFallsFromRestWhenLetGo) {
  Match match(kArana, 2);
  remove_launchers(match);
  const auto& spider = match.player<Spider>(1);
  const double x = spider.position.x;
  match.step(180);
  EXPECT_GT(spider.position.y, 590);  // on its pillar
  EXPECT_EQ(spider.speed(), 0);

  match.hold(1, 40);
  EXPECT_LT(spider.position.y, 550);
  EXPECT_NEAR(spider.velocity.y, match.room().physics().gravity.y, 0.05);

  match.down(1);
  match.step(300);
  EXPECT_NEAR(spider.position.y, Spider::kHighest, 10);
  EXPECT_NEAR(spider.position.x, x, 0.01);
}

// Held at the top, a spider hovers about its highest point; none may climb behind the menu button.
TEST(Spider, NoneHeldAtTheTopTouchesTheMenuButton) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kArana, players);
    remove_launchers(match);
    for (const Slot slot : slots_in_play(players)) match.down(slot.number);
    match.step(240);
    const Rect menu = match.newest<InGameMenuButton>().sprite_area();
    for (int frame = 0; frame < 60; ++frame) {
      match.step();
      for (const Spider& spider : match.room().all<Spider>()) {
        ASSERT_LT(spider.position.y, Spider::kHighest + 10) << players;
        ASSERT_FALSE(spider.sprite_area().overlaps(menu))
            << players << " players, " << spider.type();
      }
    }
  }
}

// Frames from the first in which a lance thrown at the spider's height shows in the room to the
// one in which it touches the spider. The other spiders hover at the top, out of its way.
int warning(int players, Slot slot, const Flight& flight) {
  Match match(kArana, players);
  remove_launchers(match);
  for (const Slot other : slots_in_play(players)) {
    if (other != slot) match.down(other.number);
  }
  match.step(240);
  const auto& spider = match.player<Spider>(slot.number);
  const Ref lance = match.room().create<Lance>({flight.entry_x, spider.position.y}, flight);
  std::optional<int> shown;
  for (int frame = 0; frame < 300; ++frame) {
    if (!shown && lance && lance->bounds().overlaps(kScreen)) shown = frame;
    match.step();
    if (match.score(slot.number) < 0) return shown ? frame + 1 - *shown : -1;
  }
  return -1;
}

// Every spider sees a lance coming for a second before it touches, and both ends of the row, which
// the lances of one side meet first, see them for as long.
TEST(Spider, EverySpiderSeesALanceForASecondAndBothEndsForAsLong) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    std::map<double, int> least_by_x;
    for (const Slot slot : slots_in_play(players)) {
      const double x = Match(kArana, players).player<Spider>(slot.number).position.x;
      const int from_left = warning(players, slot, kFromLeft);
      const int from_right = warning(players, slot, kFromRight);
      EXPECT_GE(from_left, kFramesPerSecond) << players << " players, slot " << slot.number;
      EXPECT_GE(from_right, kFramesPerSecond) << players << " players, slot " << slot.number;
      least_by_x[x] = std::min(from_left, from_right);
    }
    EXPECT_EQ(least_by_x.begin()->second, least_by_x.rbegin()->second) << players << " players";
  }
}

// Spiders that let go come to rest each at a height of its own, with as many launchers reaching
// every one of them: a lance flying at one resting spider passes all the others, so none is
// shielded by its neighbours in the row.
TEST(Spider, EveryRestingSpiderHasAHeightOfItsOwnAndAsManyLancesComing) {
  constexpr double kLanceHalfShaft = 7;
  constexpr double kReach = Spider::kRadius + kLanceHalfShaft;
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kArana, players);
    std::vector<Vec2> launchers;
    for (const Launcher& launcher : match.room().all<Launcher>()) {
      launchers.push_back({launcher.position.x, launcher.position.y});
    }
    remove_launchers(match);
    match.step(300);
    std::vector<double> rests;
    std::set<double> coverage;
    for (const Spider& spider : match.room().all<Spider>()) {
      ASSERT_NEAR(spider.velocity.y, 0, 0.01) << players << " players, " << spider.type();
      for (const double other : rests) {
        EXPECT_GT(std::abs(spider.position.y - other), kReach)
            << players << " players, " << spider.type();
      }
      rests.push_back(spider.position.y);
      // The length of the heights that would touch the spider, summed over every launcher's reach.
      double covered = 0;
      for (const Vec2 launcher : launchers) {
        const double low = std::max(spider.position.y - kReach, launcher.y - Launcher::kSpread);
        const double high = std::min(spider.position.y + kReach, launcher.y + Launcher::kSpread);
        covered += std::max(0.0, high - low);
      }
      coverage.insert(std::round(covered));
    }
    EXPECT_EQ(coverage.size(), 1U) << players << " players";
  }
}

// A spider on a high pillar has the less room to dodge in, so the staircase of six, with a step
// more, rises no higher than that of five.
TEST(Spider, NoSpiderRestsHigherWithSixThanWithFive) {
  const auto highest_rest = [](int players) {
    Match match(kArana, players);
    remove_launchers(match);
    match.step(300);
    double highest = kScreen.bottom;
    for (const Spider& spider : match.room().all<Spider>()) {
      highest = std::min(highest, spider.position.y);
    }
    return highest;
  };
  EXPECT_GE(highest_rest(6), highest_rest(5) - 0.5);
}

TEST(Spider, EveryLanceCostsAPointEvenDuringTheBlink) {
  Match match(kArana, 3);
  const auto& spider = match.player<Spider>(1);
  match.room().create<Lance>(spider.position - Vec2{85, 0}, kFromLeft);
  match.step();
  EXPECT_EQ(match.score(1), -1);
  EXPECT_EQ(match.count<Lance>(), 0);
  EXPECT_EQ(match.count<Particle>(), 30);

  match.score(1) = -3;
  match.room().create<Lance>(spider.position, kFromLeft);
  match.room().create<Lance>(spider.position, kFromRight);
  match.step(2);
  EXPECT_EQ(match.score(1), -5);
  EXPECT_EQ(match.heard(snd_muertej8), 3);
  EXPECT_TRUE(match.knocked_out(1));
  EXPECT_EQ(match.count<Particle>(), 120);
}

TEST(Spider, ALanceThatMissesCrossesTheRoomAndGoesWithoutABurst) {
  for (const Flight* flight : {&kFromLeft, &kFromRight}) {
    Match match(kArana, 2);
    remove_launchers(match);
    const Ref lance = match.room().create<Lance>({flight->entry_x, 60}, *flight);
    match.step(266);
    ASSERT_TRUE(lance);
    EXPECT_EQ(lance->position, (Vec2{flight == &kFromLeft ? kScreen.right : kScreen.left, 60}));
    match.step(21);
    EXPECT_FALSE(lance);
    EXPECT_EQ(match.count<Particle>(), 0);
  }
}

// Only x decides: a lance wholly above the room goes as soon as it is past x 100, and bursts there.
TEST(Spider, ALanceAboveTheRoomBurstsWhereItGoes) {
  Match match(kArana, 2);
  remove_launchers(match);
  const Ref lance = match.room().create<Lance>({kFromLeft.entry_x, -30}, kFromLeft);
  ASSERT_TRUE(match.step_until([&] { return !lance; }));
  EXPECT_EQ(match.count<Particle>(), 30);
}

TEST(Spider, SpidersThatSitOnTheFloorOrAtTheTopDoNotLastLong) {
  constexpr int kMatches = 10;
  for (const bool holding : {false, true}) {
    int frames = 0;
    for (std::uint64_t seed = 1; seed <= kMatches; ++seed) {
      Match match(kArana, 2, {.seed = seed});
      if (holding) {
        match.down(1);
        match.down(2);
      }
      ASSERT_TRUE(match.step_until([&] { return match.winner() != 0; }, 90 * kFramesPerSecond));
      frames += match.room().frames_run();
    }
    EXPECT_LT(frames / kMatches, 28 * kFramesPerSecond) << holding;
  }
}

TEST(Spider, OfTheLastTwoOutTogetherTheLaterWinsAndStays) {
  Match match(kArana, 2);
  match.step(5);
  match.state().puntajeparcial = {{-4, -4}};
  match.step(2);
  EXPECT_EQ(match.winner(), 2);
  EXPECT_FALSE(match.knocked_out(2));
}

TEST(Spider, TheFreezeEndsTheLancesAndTheClimbing) {
  Match match(kArana, 2);
  match.step(70);
  ASSERT_GT(match.count<Lance>(), 0);
  match.score(1) = 4;
  match.down(1);
  match.step(2);
  EXPECT_EQ(match.count<Lance>(), 0);
  EXPECT_FALSE(match.step_until([&] { return match.count<Lance>() > 0; }, 400));
  EXPECT_GT(match.player<Spider>(1).position.y, 590);  // down on its pillar
}

}  // namespace
}  // namespace kandoria::arana
