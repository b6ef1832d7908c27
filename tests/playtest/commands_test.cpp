/*
 * Feeds the playtest tools text and options and reads their answers back as JSON. drive() answers
 * each command line with one line, so an answer is found by its command's position; sweep() writes
 * its figures to one stream and its faults to another. Two tests put an idle pilot in charge of
 * game 7 and must restore the proper one, since later sweeps take theirs from the same place. The
 * last test steps a Session frame by frame instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "match_frame/settings.h"
#include "playtest/drive.h"
#include "playtest/session.h"
#include "playtest/sweep.h"
#include "runtime/storage.h"

namespace kandoria::playtest {
namespace {

using nlohmann::json;

// The whole script runs before the first answer is read. An answer that is not JSON makes parse
// throw, which fails the test.
std::vector<json> answers_to(const std::string& commands, const SessionOptions& options = {}) {
  std::istringstream in(commands);
  std::stringstream out;
  drive(options, in, out);
  std::vector<json> answers;
  for (std::string line; std::getline(out, line);) answers.push_back(json::parse(line));
  return answers;
}

TEST(Drive, TheSeedAndTheInputFixTheWholeRun) {
  const std::string script = "step 2\nplay 7 6\npilots 1 2 3 4 5\ntouch 1 1200 360\nstep 900\n";
  EXPECT_EQ(answers_to(script, {.seed = 5}), answers_to(script, {.seed = 5}));
  EXPECT_NE(answers_to(script, {.seed = 5}).back(), answers_to(script, {.seed = 6}).back());
}

TEST(Drive, ABadCommandAnswersAnErrorAndChangesNothing) {
  // Play is refused before the app has stepped, which is why the other scripts open with step 2.
  EXPECT_TRUE(answers_to("play 7 2\n").at(0).contains("error"));
  for (const std::string bad : {"", "jump", "step", "step -1", "step 1 2", "down 999", "play 29 2",
                                "play 7 1", "touch 1 nan 5", "pilots 1 7", "\xff"}) {
    // The bad line is the third command, so its error is answer 2. The step after it, answer 3,
    // must equal answer 2 of the same script without the bad line.
    const auto answers = answers_to("step 2\nplay 7 2\n" + bad + "\nstep 30\n");
    EXPECT_TRUE(answers.at(2).contains("error")) << bad;
    EXPECT_EQ(answers.at(3), answers_to("step 2\nplay 7 2\nstep 30\n").at(2)) << bad;
  }
}

TEST(Drive, TheEndOfInputClosesTheApp) {
  MemoryStorage files;
  kConsentFile.write(files, {{"aceptada", 1}});
  std::string script = "step 2\nplay 7 2\n";
  for (int point = 0; point < kWinningScore; ++point) script += "down 88\nup 88\nstep 2\n";
  EXPECT_EQ(answers_to(script, {.storage = &files}).back()["shared"]["gano"], 2);
  // Read from the store once drive() has returned, so the win must be on file by the end of the
  // input.
  EXPECT_EQ(kSettingsFile.read(files, "jugador2"), 1);
}

// With this pilot in every seat of game 7 nobody wins, and a match runs to the sweep's limit.
class IdlePilot final : public Pilot {
  using Pilot::Pilot;
  bool wants_button_down() override { return false; }
};

TEST(Sweep, CountsTheWinsAndNamesTheSeedOfAMatchThatStalls) {
  std::ostringstream line;
  std::ostringstream faults;
  EXPECT_TRUE(sweep({.game_number = 7, .players = 2, .seeds = 4}, line, faults));
  const json wins = json::parse(line.str())["wins"];
  // Four seeds make four matches, so this sum means that each had a winner.
  EXPECT_EQ(wins[0].get<int>() + wins[1].get<int>(), 4);

  // The copy must be taken before idle puts IdlePilot in its place, or there would be nothing
  // proper to restore below.
  const PilotFactory proper = pilot_factory(7);
  const PilotOfGame<IdlePilot> idle(7);
  EXPECT_FALSE(sweep({.game_number = 7, .players = 2, .seeds = 1}, line, faults));
  EXPECT_EQ(faults.str(), "room_juego7_sumo, seed 1: no winner after 36000 frames\n");
  pilot_factory(7) = proper;
}

// The pairs add up to the points lost, and their diagonal to the share of self-inflicted ones.
TEST(Sweep, SaysWhoCostWhomTheirPoints) {
  std::ostringstream line;
  std::ostringstream faults;
  EXPECT_TRUE(sweep({.game_number = 5, .players = 4, .seeds = 3, .pairs = true}, line, faults));
  const json room = json::parse(line.str());
  const int points = room["points_lost"].get<int>();
  // Points divide the share below, and with none lost the sums would agree without showing
  // anything.
  ASSERT_GT(points, 0);
  int total = 0;
  int own = 0;
  ASSERT_EQ(room["hurt_by"].size(), 4U);
  for (std::size_t victim = 0; victim < 4; ++victim) {
    const json& row = room["hurt_by"][victim];
    ASSERT_EQ(row.size(), 5U);  // and last, nobody
    for (const json& by : row) total += by.get<int>();
    // The diagonal holds what a seat cost itself: 3 such points out of 12 lost would make a share
    // of 0.25.
    own += row[victim].get<int>();
  }
  EXPECT_EQ(total, points);
  EXPECT_NEAR(room["self_inflicted"].get<double>(), static_cast<double>(own) / points, 1e-4);
  EXPECT_TRUE(room["point_blank"].is_number());
}

TEST(Sweep, ABlindMatchMayGoUnfinishedWithoutAFault) {
  std::ostringstream line;
  std::ostringstream faults;
  const PilotFactory proper = pilot_factory(7);
  const PilotOfGame<IdlePilot> idle(7);  // the blind sweep must not fall back on it
  EXPECT_TRUE(sweep({.game_number = 7, .players = 3, .seeds = 6, .pilot = PilotKind::kBlind}, line,
                    faults));
  pilot_factory(7) = proper;
  const json room = json::parse(line.str());
  // Some match must end, which shows that blind pilots and not idle ones had the seats. The others
  // may run out of time without a line in faults.
  EXPECT_GT(room["finished"].get<int>(), 0);
  EXPECT_EQ(faults.str(), "");
}

// Every seat taps and holds at random, and no two seats press alike.
TEST(BlindPilot, TapsAndHoldsOnEverySeatApart) {
  Session session;
  session.run_to_menu();
  session.play(1, 6);
  session.set_pilots(slots_in_play(6), PilotKind::kBlind);
  PerSlot<std::string> presses;  // a letter a frame: x down, . up
  for (int frame = 0; frame < 1200; ++frame) {
    session.step();
    // Read after the step, so each letter shows the key as that frame left it.
    for (const Slot slot : kSlots) presses[slot] += session.input().held(slot.key()) ? 'x' : '.';
  }
  for (const Slot slot : kSlots) {
    const std::string& seat = presses[slot];
    std::vector<std::size_t> holds;
    for (std::size_t at = seat.find('x'); at != std::string::npos;) {
      // In "..xx.x" the first hold runs from 2 to 4 and the second from 5 to the end, where find
      // gives npos and min puts the size in its place. The next search then starts at the end,
      // finds nothing and stops the loop.
      const std::size_t end = std::min(seat.find('.', at), seat.size());
      holds.push_back(end - at);
      at = seat.find('x', end);
    }
    EXPECT_LE(std::ranges::min(holds), 6U) << "a tap, seat " << slot.number;
    EXPECT_GE(std::ranges::max(holds), 40U) << "a long hold, seat " << slot.number;
    const auto down = std::ranges::count(seat, 'x');
    // Each seat is down for more than 240 and fewer than 960 of the 1200 frames.
    EXPECT_GT(down, 1200 / 5) << slot.number;
    EXPECT_LT(down, 1200 * 4 / 5) << slot.number;
    if (slot.number > 1) {
      EXPECT_NE(seat, presses[Slot{slot.number - 1}]);
    }
  }
}

}  // namespace
}  // namespace kandoria::playtest
