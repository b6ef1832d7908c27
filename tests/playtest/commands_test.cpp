#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "match_frame/settings.h"
#include "playtest/drive.h"
#include "playtest/sweep.h"
#include "runtime/storage.h"

namespace kandoria::playtest {
namespace {

using nlohmann::json;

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
  EXPECT_TRUE(answers_to("play 7 2\n").at(0).contains("error"));
  for (const std::string bad : {"", "jump", "step", "step -1", "step 1 2", "down 999", "play 29 2",
                                "play 7 1", "touch 1 nan 5", "pilots 1 7", "\xff"}) {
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
  EXPECT_EQ(kSettingsFile.read(files, "jugador2"), 1);
}

class IdlePilot final : public Pilot {
  using Pilot::Pilot;
  bool wants_button_down() override { return false; }
};

TEST(Sweep, CountsTheWinsAndNamesTheSeedOfAMatchThatStalls) {
  std::ostringstream line;
  std::ostringstream faults;
  EXPECT_TRUE(sweep({.game_number = 7, .players = 2, .seeds = 4}, line, faults));
  const json wins = json::parse(line.str())["wins"];
  EXPECT_EQ(wins[0].get<int>() + wins[1].get<int>(), 4);

  const PilotFactory proper = pilot_factory(7);
  const PilotOfGame<IdlePilot> idle(7);
  EXPECT_FALSE(sweep({.game_number = 7, .players = 2, .seeds = 1}, line, faults));
  EXPECT_EQ(faults.str(), "room_juego7_sumo, seed 1: no winner after 36000 frames\n");
  pilot_factory(7) = proper;
}

}  // namespace
}  // namespace kandoria::playtest
