#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/sweep.h"

namespace kandoria::playtest {
namespace {

using nlohmann::json;

// Wins of the weakest seat as a share of an even one, over matches that ended.
double weakest_share(const json& room) {
  const json& wins = room["wins"];
  int finished = 0;
  int fewest = room["matches"].get<int>();
  for (const json& w : wins) {
    finished += w.get<int>();
    fewest = std::min(fewest, w.get<int>());
  }
  return finished == 0 ? 0
                       : static_cast<double>(fewest) * static_cast<double>(wins.size()) / finished;
}

// Wins of the strongest seat as a share of an even one, over matches that ended.
double strongest_share(const json& room) {
  const json& wins = room["wins"];
  int finished = 0;
  int most = 0;
  for (const json& w : wins) {
    finished += w.get<int>();
    most = std::max(most, w.get<int>());
  }
  return finished == 0 ? 0
                       : static_cast<double>(most) * static_cast<double>(wins.size()) / finished;
}

struct BlindRoom {
  int players;
  Temper temper;
};

// Quick taps throw weak maces that fall near their throwers, and every first mace flies straight to
// the right with whatever charge the first press gives it: where a warrior stands decides how often
// its own mace comes home off the buttons and blocks beside it, whom it drops on, and whose first
// mace strikes it. A seat that presses at random must still keep most of its share.
TEST(SeatBlindFairness, WarriorsWhoPressAtRandomEachWinTheirShare) {
  constexpr int kSeeds = 240;
  for (const auto& [players, temper] :
       {BlindRoom{4, Temper::kTaps}, BlindRoom{5, Temper::kTaps}, BlindRoom{5, Temper::kLong}}) {
    std::ostringstream line;
    std::ostringstream faults;
    ASSERT_TRUE(sweep({.game_number = 10,
                       .players = players,
                       .seeds = kSeeds,
                       .pilot = PilotKind::kBlind,
                       .temper = temper},
                      line, faults))
        << faults.str();
    const json room = json::parse(line.str());
    EXPECT_GT(room["finished"].get<int>(), kSeeds * 11 / 12) << players << " players";
    EXPECT_GE(weakest_share(room), 0.6) << players << " players: " << room["wins"];
  }
}

// Short taps seldom hold a tank's button for the thirty frames that fire a shell, so a match of
// tappers is long, and anything that swallows shells where the tanks roam can stop it ending: a
// bush in each corner of four once left a match in five without a winner after ten minutes.
TEST(SeatBlindFairness, TanksOfFourWhoTapAtRandomFinishTheirMatches) {
  constexpr int kSeeds = 60;
  std::ostringstream line;
  std::ostringstream faults;
  ASSERT_TRUE(sweep({.game_number = 6,
                     .players = 4,
                     .seeds = kSeeds,
                     .pilot = PilotKind::kBlind,
                     .temper = Temper::kTaps},
                    line, faults))
      << faults.str();
  const json room = json::parse(line.str());
  EXPECT_GT(room["finished"].get<int>(), kSeeds * 7 / 8);
}

// Of six spiders, quick taps lift each one a little off its pillar and let it fall back: one that
// hops past another's resting place shares its lances, but the spider on the highest pillar hops
// where no other rests and the one on the floor rests where no other comes down, and both once won
// about half their share.
TEST(SeatBlindFairness, SixSpidersWhoTapAtRandomEachWinTheirShare) {
  constexpr int kSeeds = 400;
  std::ostringstream line;
  std::ostringstream faults;
  ASSERT_TRUE(sweep({.game_number = 27,
                     .players = 6,
                     .seeds = kSeeds,
                     .pilot = PilotKind::kBlind,
                     .temper = Temper::kTaps},
                    line, faults))
      << faults.str();
  const json room = json::parse(line.str());
  EXPECT_EQ(room["finished"].get<int>(), kSeeds);
  EXPECT_GE(weakest_share(room), 0.6) << room["wins"];
}

// Vikings who always meet one rival at the same distance, or ride three to a side against two, win
// by their seat: the one of three who rode locked to the lone viking's stride lost to it, and the
// pair facing the crowded side of five lost less often than their share.
TEST(SeatBlindFairness, VikingsOfThreeAndFiveEachWinTheirShare) {
  struct VikingsRoom {
    int players;
    PilotKind pilot;
    Temper temper;
  };
  constexpr int kSeeds = 400;
  for (const auto& [players, pilot, temper] : {VikingsRoom{3, PilotKind::kGame, Temper::kHolds},
                                               VikingsRoom{5, PilotKind::kBlind, Temper::kTaps}}) {
    std::ostringstream line;
    std::ostringstream faults;
    ASSERT_TRUE(sweep(
        {.game_number = 5, .players = players, .seeds = kSeeds, .pilot = pilot, .temper = temper},
        line, faults))
        << faults.str();
    const json room = json::parse(line.str());
    EXPECT_GE(weakest_share(room), 0.6) << players << " players: " << room["wins"];
    EXPECT_LE(strongest_share(room), 1.4) << players << " players: " << room["wins"];
  }
}

}  // namespace
}  // namespace kandoria::playtest
