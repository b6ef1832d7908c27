#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/sweep.h"

namespace kandoria::playtest {
namespace {

using nlohmann::json;

// The weakest and the strongest seat's wins, each as a share of an even one, over matches that
// ended.
struct Shares {
  double weakest = 0;
  double strongest = 0;
};

Shares shares_of(const json& room) {
  const json& wins = room["wins"];
  int finished = 0;
  int fewest = room["matches"].get<int>();
  int most = 0;
  for (const json& w : wins) {
    finished += w.get<int>();
    fewest = std::min(fewest, w.get<int>());
    most = std::max(most, w.get<int>());
  }
  if (finished == 0) return {};
  const double even = static_cast<double>(finished) / static_cast<double>(wins.size());
  return {.weakest = fewest / even, .strongest = most / even};
}

// One room swept, as its line of figures; null, and a failure, where the sweep itself failed.
json swept(const SweepOptions& options) {
  std::ostringstream line;
  std::ostringstream faults;
  if (!sweep(options, line, faults)) {
    ADD_FAILURE() << faults.str();
    return nullptr;
  }
  return json::parse(line.str());
}

// One room swept with every seat tapping at random.
json tapped_at_random(int game_number, int players, int seeds) {
  return swept({.game_number = game_number,
                .players = players,
                .seeds = seeds,
                .pilot = PilotKind::kBlind,
                .temper = Temper::kTaps});
}

struct BlindRoom {
  int players;
  Temper temper;
  int seeds = 240;
};

// Quick taps throw weak maces that fall near their throwers, and every first mace flies straight to
// the right with whatever charge the first press gives it: where a warrior stands decides how often
// its own mace comes home off the buttons and blocks beside it, whom it drops on, and whose first
// mace strikes it. A seat that presses at random must still keep most of its share. Of six, the
// upper pair's short throws once fell on the outer pair, who won about half their share pressing
// at random; small blocks inward of the outer pair now take most of that rain. Six share out the
// wins more thinly, so their room is played more often.
TEST(SeatBlindFairness, WarriorsWhoPressAtRandomEachWinTheirShare) {
  for (const auto& [players, temper, seeds] :
       {BlindRoom{4, Temper::kTaps}, BlindRoom{5, Temper::kTaps}, BlindRoom{5, Temper::kLong},
        BlindRoom{6, Temper::kTaps, 600}, BlindRoom{6, Temper::kLong, 600}}) {
    const json room = swept({.game_number = 10,
                             .players = players,
                             .seeds = seeds,
                             .pilot = PilotKind::kBlind,
                             .temper = temper});
    ASSERT_FALSE(room.is_null());
    EXPECT_GT(room["finished"].get<int>(), seeds * 11 / 12) << players << " players";
    EXPECT_GE(shares_of(room).weakest, 0.6) << players << " players: " << room["wins"];
  }
}

// Three warriors who aim once ended most matches in well under eight seconds, and the lone warrior
// in the middle, only 100 units above the pair, won about two thirds of its share. With the pair
// lower and the balls lower and further in, a match of warriors who aim lasts about eight seconds
// at the median, and every seat keeps its share.
TEST(MatchLength, ThreeWarriorsWhoAimPlayForAboutEightSecondsEachWinningTheirShare) {
  constexpr int kSeeds = 1000;
  constexpr int kNearlyEightSeconds = 470;
  const json room = swept({.game_number = 10, .players = 3, .seeds = kSeeds});
  ASSERT_FALSE(room.is_null());
  EXPECT_EQ(room["finished"].get<int>(), kSeeds);
  EXPECT_GE(room["median_frames"].get<int>(), kNearlyEightSeconds);
  EXPECT_GE(shares_of(room).weakest, 0.75) << room["wins"];
  EXPECT_LE(shares_of(room).strongest, 1.25) << room["wins"];
}

// Of six, every full first throw flies straight to the right. When the left outer warrior's came
// home off the block over the left lower warrior, the left lower one was the only warrior whom no
// full first throw struck, and with every hold long it won 1.7 times its share.
TEST(SeatBlindFairness, NoneOfSixWarriorsWhoHoldLongAtRandomWinsFarMoreThanItsShare) {
  constexpr int kSeeds = 600;
  const json room = swept({.game_number = 10,
                           .players = 6,
                           .seeds = kSeeds,
                           .pilot = PilotKind::kBlind,
                           .temper = Temper::kLong});
  ASSERT_FALSE(room.is_null());
  EXPECT_LE(shares_of(room).strongest, 1.5) << room["wins"];
}

// Short taps seldom hold a tank's button for the thirty frames that fire a shell, so a match of
// tappers is long, and anything that swallows shells where the tanks roam can stop it ending: a
// bush in each corner of four once left a match in five without a winner after ten minutes.
TEST(SeatBlindFairness, TanksOfFourWhoTapAtRandomFinishTheirMatches) {
  constexpr int kSeeds = 60;
  const json room = tapped_at_random(6, 4, kSeeds);
  ASSERT_FALSE(room.is_null());
  EXPECT_GT(room["finished"].get<int>(), kSeeds * 7 / 8);
}

// Of six spiders, quick taps lift each one a little off its pillar and let it fall back: one that
// hops past another's resting place shares its lances, but the spider on the highest pillar hops
// where no other rests and the one on the floor rests where no other comes down, and both once won
// about half their share.
TEST(SeatBlindFairness, SixSpidersWhoTapAtRandomEachWinTheirShare) {
  constexpr int kSeeds = 400;
  const json room = tapped_at_random(27, 6, kSeeds);
  ASSERT_FALSE(room.is_null());
  EXPECT_EQ(room["finished"].get<int>(), kSeeds);
  EXPECT_GE(shares_of(room).weakest, 0.6) << room["wins"];
}

// Of five vikings, three ride one track and two the other. When both tracks were as long as each
// other, every platform came round at the same pace, and each side kept the other at the same
// distances all match: the pair facing the crowded side, which quick tappers seldom reached, won
// half again their share.
TEST(SeatBlindFairness, FiveVikingsWhoTapAtRandomEachWinTheirShare) {
  constexpr int kSeeds = 400;
  const json room = tapped_at_random(5, 5, kSeeds);
  ASSERT_FALSE(room.is_null());
  EXPECT_EQ(room["finished"].get<int>(), kSeeds);
  EXPECT_GE(shares_of(room).weakest, 0.6) << room["wins"];
  EXPECT_LE(shares_of(room).strongest, 1.4) << room["wins"];
}

// Riders of one track pass each other close by. An axe that one lets go beside the other as they
// pass struck it before anyone could see it fly: a third of all the points lost with six. Played
// with aim and with quick taps at random, hardly any point is lost so.
TEST(SeatBlindFairness, VikingsRidingPastEachOtherLoseHardlyAnyPointToAnAxeNeverSeenFlying) {
  for (int players = 3; players <= kMaxPlayers; ++players) {
    for (const PilotKind pilot : {PilotKind::kGame, PilotKind::kBlind}) {
      SCOPED_TRACE(testing::Message()
                   << players << " players, " << (pilot == PilotKind::kGame ? "aimed" : "tapped"));
      const json room = swept({.game_number = 5,
                               .players = players,
                               .seeds = 100,
                               .pilot = pilot,
                               .temper = Temper::kTaps});
      ASSERT_FALSE(room.is_null());
      EXPECT_LE(room["point_blank"].get<double>(), 0.01);
    }
  }
}

// Of three vikings, the lone one rides in step with one rider of the other track, and the third
// rides against both. Once an axe let go close beside a passing rider flew past it, the riders met
// at places that favoured the third, whose aimed throws won more than half again its share.
TEST(SeatBlindFairness, ThreeVikingsWhoAimOrHoldLongEachWinTheirShare) {
  constexpr int kSeeds = 600;
  for (const PilotKind pilot : {PilotKind::kGame, PilotKind::kBlind}) {
    SCOPED_TRACE(pilot == PilotKind::kGame ? "aimed" : "held long");
    const json room = swept(
        {.game_number = 5, .players = 3, .seeds = kSeeds, .pilot = pilot, .temper = Temper::kLong});
    ASSERT_FALSE(room.is_null());
    EXPECT_EQ(room["finished"].get<int>(), kSeeds);
    EXPECT_GE(shares_of(room).weakest, 0.75) << room["wins"];
    EXPECT_LE(shares_of(room).strongest, 1.3) << room["wins"];
  }
}

// Of six vikings, three ride each side. When the left side rode a longer track than the right, its
// riders were not a third of their round trip apart, and the two sides came round at paces that met
// at only a few of their distances: under holds short and long, the viking of slot 5 won half again
// its share and that of slot 3 little more than half of it.
TEST(SeatBlindFairness, SixVikingsWhoHoldAtRandomEachWinTheirShare) {
  constexpr int kSeeds = 400;
  const json room = swept({.game_number = 5,
                           .players = 6,
                           .seeds = kSeeds,
                           .pilot = PilotKind::kBlind,
                           .temper = Temper::kHolds});
  ASSERT_FALSE(room.is_null());
  EXPECT_EQ(room["finished"].get<int>(), kSeeds);
  EXPECT_GE(shares_of(room).weakest, 0.7) << room["wins"];
  EXPECT_LE(shares_of(room).strongest, 1.3) << room["wins"];
}

// Six wrestlers who hold their buttons for a second or two walk off in whatever way they face
// when they start. Evenly round the ring, the top two turned to face each other and nobody else
// turned towards them: one of them won half again its share.
TEST(SeatBlindFairness, SixWrestlersWhoHoldLongEachWinTheirShare) {
  constexpr int kSeeds = 300;
  const json room = swept({.game_number = 7,
                           .players = 6,
                           .seeds = kSeeds,
                           .pilot = PilotKind::kBlind,
                           .temper = Temper::kLong});
  ASSERT_FALSE(room.is_null());
  EXPECT_GT(room["finished"].get<int>(), kSeeds * 4 / 5);
  EXPECT_GE(shares_of(room).weakest, 0.6) << room["wins"];
  EXPECT_LE(shares_of(room).strongest, 1.4) << room["wins"];
}

// Of five archers, the middle one's bow turns clockwise: aiming to its left, it comes to the flat
// shot before the lob, and aiming to its right the lob first. Played with aim in an open glade,
// its flat shots struck the inner archer on its left, and those meant for the outer one behind
// it, so that archer won less than half its share.
TEST(AimedFairness, FiveArchersWhoAimEachWinTheirShare) {
  constexpr int kSeeds = 600;
  const json room = swept({.game_number = 11, .players = 5, .seeds = kSeeds});
  ASSERT_FALSE(room.is_null());
  EXPECT_EQ(room["finished"].get<int>(), kSeeds);
  EXPECT_GE(shares_of(room).weakest, 0.6) << room["wins"];
  EXPECT_LE(shares_of(room).strongest, 1.5) << room["wins"];
}

}  // namespace
}  // namespace kandoria::playtest
