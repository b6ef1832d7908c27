/*
 * Turns the command line into one of three runs: a session driven from standard input, a sweep of
 * matches, or the benchmark. The options are bound to local variables, which keep their defaults
 * unless the parse overwrites them, so nothing may read them before it. The exit code reports
 * failure if the sweep returns false or an exception gets as far as main.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <map>

#include "playtest/bench.h"
#include "playtest/drive.h"
#include "playtest/sweep.h"
#include "runtime/storage.h"

namespace kandoria::playtest {
namespace {

int run(int argc, char** argv) {
  CLI::App app("Runs Kandoria without a window, for development.");
  // Exactly one subcommand must be given, which is why the last branch below can take bench for
  // granted.
  app.require_subcommand(1);

  SessionOptions session;
  std::string data;
  std::string platform = "desktop";
  CLI::App* drive_command = app.add_subcommand("drive", "Obey commands from standard input");
  drive_command->add_option("--seed", session.seed, "Fixes the run");
  drive_command->add_option("--data", data, "The folder of the two INI files");
  drive_command->add_option("--platform", platform)->check(CLI::IsMember({"desktop", "android"}));
  drive_command->add_option("--language", session.language, "The device's language code");

  SweepOptions matches;
  CLI::App* sweep_command = app.add_subcommand("sweep", "Play whole matches with pilots");
  sweep_command->add_option("--game", matches.game_number)
      ->check(CLI::Range(1, SharedState::cantidadjuegos));
  sweep_command->add_option("--players", matches.players)
      ->check(CLI::Range(kMinPlayers, kMaxPlayers));
  sweep_command->add_option("--seeds", matches.seeds, "Matches in each room")
      ->check(CLI::PositiveNumber);
  sweep_command->add_option("--first-seed", matches.first_seed, "The first match's seed")
      ->check(CLI::PositiveNumber);
  sweep_command->add_option("--jobs", matches.jobs, "Threads, one a core by default");
  sweep_command
      ->add_option("--pilot", matches.pilot,
                   "game: each game's own pilot; blind: random presses, every seat alike")
      ->transform(CLI::CheckedTransformer(std::map<std::string, PilotKind>{
          {"game", PilotKind::kGame}, {"blind", PilotKind::kBlind}}));
  sweep_command
      ->add_option("--temper", matches.temper,
                   "The blind pilot's: taps (mostly under half a second), holds (taps and holds "
                   "of up to two seconds) or long (mostly holds of one to two seconds)")
      ->transform(CLI::CheckedTransformer(std::map<std::string, Temper>{
          {"taps", Temper::kTaps}, {"holds", Temper::kHolds}, {"long", Temper::kLong}}));
  sweep_command->add_flag("--pairs", matches.pairs,
                          "Adds hurt_by: for each seat, the points lost to each seat's causes "
                          "and last to nobody's");

  app.add_subcommand("bench", "Time a frame full of particles");
  // Returns from this function on a bad command line and also after printing help, so what follows
  // runs only with options that passed their checks.
  CLI11_PARSE(app, argc, argv);

  if (*sweep_command) return sweep(matches, std::cout, std::cerr) ? EXIT_SUCCESS : EXIT_FAILURE;
  if (*drive_command) {
    // Declared outside the test for a folder because the session keeps a pointer to it, which must
    // stay valid until drive returns. Without --data the pointer is never set and the session
    // keeps its default storage.
    FolderStorage folder(data);
    if (!data.empty()) {
      std::error_code ignored;  // as in the game, the first write reports it
      std::filesystem::create_directories(data, ignored);
      session.storage = &folder;
    }
    if (platform == "android") session.platform = Platform::kAndroid;
    drive(session, std::cin, std::cout);
  } else {
    bench(std::cout);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kandoria::playtest

int main(int argc, char** argv) {
  try {
    return kandoria::playtest::run(argc, argv);
  } catch (const std::exception& error) {
    // Errors go to standard error, which keeps standard output for the lines of JSON.
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
