/*
 * Plays seeded matches of each chosen game and player count, and turns the results into one JSON
 * line a room. Worker threads share out the seeds, and each match runs in a session of its own,
 * stepped until there is a winner, a fault or the frame limit. What a match leaves behind is an
 * Outcome, kept in seed order, from which the summary is reckoned and the faults are named once
 * all the workers have joined.
 */
#include "playtest/sweep.h"

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <numeric>
#include <ostream>
#include <thread>

#include "games/kit/ledger.h"
#include "match_frame/room_table.h"
#include "playtest/session.h"
#include "playtest/stopwatch.h"

namespace kandoria::playtest {
namespace {

// An empty fault means that the match ran without one; winner is 0 for none, or else a slot's
// number counted from 1.
struct Outcome {
  int winner = 0;
  int peak_instances = 0;
  std::vector<float> step_ms;  // one for each frame
  std::vector<PointsLost> points_lost;
  std::string fault;
};

Outcome play_match(int game_number, int players, int seed, const SweepOptions& options) {
  const PilotKind pilot = options.pilot;
  Session session({.seed = static_cast<std::uint64_t>(seed)});
  session.run_to_menu();
  session.play(game_number, players);
  session.set_pilots(slots_in_play(players), pilot, options.temper);

  Outcome outcome;
  bool over = false;
  while (!over && outcome.fault.empty()) {
    const auto stopwatch = Stopwatch::of_thread();
    try {
      session.step();
    } catch (const std::exception& error) {
      // Keeping the message ends the loop, so one broken match doesn't stop the sweep. The failing
      // frame's time is still added below, and so counts in the frames reported with the fault.
      outcome.fault = error.what();
    }
    outcome.step_ms.push_back(static_cast<float>(stopwatch.milliseconds()));

    int instances = 0;
    for (const Instance& instance : session.room().all<Instance>()) {
      ++instances;
      // The sum is enough to test both coordinates, since a NaN or an infinity in either one
      // carries through it.
      if (!std::isfinite(instance.position.x + instance.position.y)) {
        outcome.fault = "the position of " + std::string(instance.type()) + " is not finite";
      }
    }
    outcome.peak_instances = std::max(outcome.peak_instances, instances);
    over = session.state().gano != 0;
    if (!over && session.room().frames_run() == kLongestMatch) {
      // Only the game's own pilot is expected to finish; with another, reaching the limit just
      // ends the match with no winner.
      if (pilot == PilotKind::kGame) outcome.fault = "no winner";
      over = true;
    }
  }
  outcome.winner = session.state().gano;
  // The session ends with this function, so the outcome takes its own list of entries.
  outcome.points_lost = session.room().shared<Ledger>().entries();
  return outcome;
}

std::vector<Outcome> play_matches(int game_number, int players, const SweepOptions& options) {
  const int seeds = options.seeds;
  std::vector<Outcome> outcomes(seeds);
  std::atomic<int> next = 0;
  // The library may report 0 cores when it can't tell, hence the minimum of one worker below.
  const unsigned jobs = options.jobs != 0 ? options.jobs : std::thread::hardware_concurrency();
  std::vector<std::thread> workers(std::max(jobs, 1U));
  for (std::thread& worker : workers) {
    worker = std::thread([&] {
      // The atomic counter hands each index to one worker, which writes that element alone. The
      // vector is sized beforehand and never grows, so the outcomes need no lock.
      for (int i = next++; i < seeds; i = next++) {
        outcomes[i] = play_match(game_number, players, options.first_seed + i, options);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  return outcomes;
}

// Takes a copy, because nth_element reorders it. Needs at least one value and a share below 1: for
// 20 values, 0.5 gives index 10, the eleventh smallest.
template <class T>
T quantile(std::vector<T> values, double share) {
  const auto place =
      values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size()));
  std::ranges::nth_element(values, place);
  return *place;
}

double to_four_places(double value) { return std::round(value * 1e4) / 1e4; }

// A room in which no points were lost gives 0 rather than a division by zero; 1 of 3 gives 0.3333.
double share(int part, int whole) {
  return whole == 0 ? 0 : to_four_places(static_cast<double>(part) / whole);
}

// What the matches' ledgers say, put together.
struct LedgerTotals {
  int points = 0;
  int point_blank = 0;
  int self_inflicted = 0;
  // For each victim, the points that each slot's causes cost it, and last those of nobody's.
  std::vector<std::vector<int>> hurt_by;

  LedgerTotals(int players, const std::vector<Outcome>& outcomes)
      : hurt_by(players, std::vector<int>(players + 1)) {
    for (const Outcome& outcome : outcomes) {
      for (const PointsLost& lost : outcome.points_lost) {
        points += lost.points;
        if (lost.point_blank()) point_blank += lost.points;
        if (lost.self_inflicted()) self_inflicted += lost.points;
        // With 3 players, slots use columns 0 to 2 and a loss without an owner goes to column 3.
        const int by = lost.owner ? lost.owner->index() : players;
        hurt_by.at(lost.victim.index()).at(by) += lost.points;
      }
    }
  }
};

nlohmann::ordered_json summarize(const std::string& room, int players,
                                 const std::vector<Outcome>& outcomes, bool pairs) {
  std::vector<int> wins(players);
  std::vector<std::size_t> lengths;
  std::vector<float> step_ms;
  int peak_instances = 0;
  for (const Outcome& outcome : outcomes) {
    // Winners count from 1 and the vector from 0. Matches without a winner add nothing, so the sum
    // of wins is the number finished.
    if (outcome.winner != 0) ++wins.at(outcome.winner - 1);
    lengths.push_back(outcome.step_ms.size());
    step_ms.insert(step_ms.end(), outcome.step_ms.begin(), outcome.step_ms.end());
    peak_instances = std::max(peak_instances, outcome.peak_instances);
  }
  // Starting from 0.0 makes the sum a double, though the times are floats. Frames of all matches
  // are pooled, so longer matches weigh more in the mean.
  const double total_ms = std::accumulate(step_ms.begin(), step_ms.end(), 0.0);
  const LedgerTotals ledger(players, outcomes);
  nlohmann::ordered_json line{
      {"room", room},
      {"matches", outcomes.size()},
      {"finished", std::accumulate(wins.begin(), wins.end(), 0)},
      {"wins", wins},
      {"median_frames", quantile(lengths, 0.5)},
      {"peak_instances", peak_instances},
      {"step_ms_mean", to_four_places(total_ms / static_cast<double>(step_ms.size()))},
      {"step_ms_p99", to_four_places(quantile(step_ms, 0.99))},
      {"points_lost", ledger.points},
      {"point_blank", share(ledger.point_blank, ledger.points)},
      {"self_inflicted", share(ledger.self_inflicted, ledger.points)}};
  if (pairs) line["hurt_by"] = ledger.hurt_by;
  return line;
}

}  // namespace

bool sweep(const SweepOptions& options, std::ostream& lines, std::ostream& faults) {
  bool sound = true;
  for (int game = 1; game <= SharedState::cantidadjuegos; ++game) {
    for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
      // An option left unset takes the loop's own value, and so never skips a room.
      if (options.game_number.value_or(game) != game) continue;
      if (options.players.value_or(players) != players) continue;

      const std::string room = game_room(game - 1, players);
      const std::vector<Outcome> outcomes = play_matches(game, players, options);
      // Flushed so that each room's line shows before the next room's matches begin.
      lines << summarize(room, players, outcomes, options.pairs) << '\n' << std::flush;
      for (int i = 0; i < options.seeds; ++i) {
        if (outcomes[i].fault.empty()) continue;
        faults << room << ", seed " << options.first_seed + i << ": " << outcomes[i].fault
               << " after " << outcomes[i].step_ms.size() << " frames\n";
        sound = false;
      }
    }
  }
  return sound;
}

}  // namespace kandoria::playtest
