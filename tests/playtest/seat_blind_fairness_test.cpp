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

// Quick taps throw weak maces that fall near their throwers: in a room where the outer warriors'
// own maces come home off the buttons and blocks beside them more than the inner ones', a seat
// that presses at random wins a third of its share. Four warriors must each keep most of theirs.
TEST(SeatBlindFairness, FourWarriorsWhoTapAtRandomEachWinTheirShare) {
  std::ostringstream line;
  std::ostringstream faults;
  ASSERT_TRUE(sweep({.game_number = 10,
                     .players = 4,
                     .seeds = 240,
                     .pilot = PilotKind::kBlind,
                     .temper = Temper::kTaps},
                    line, faults))
      << faults.str();
  const json room = json::parse(line.str());
  EXPECT_GT(room["finished"].get<int>(), 220);
  EXPECT_GE(weakest_share(room), 0.6) << room["wins"];
}

}  // namespace
}  // namespace kandoria::playtest
