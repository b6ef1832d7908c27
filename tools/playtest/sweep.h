#pragma once

#include <iosfwd>
#include <optional>

#include "playtest/pilot.h"

namespace kandoria::playtest {

struct SweepOptions {
  std::optional<int> game_number;  // without one, every game
  std::optional<int> players;      // without one, every count
  int seeds = 20;
  int first_seed = 1;
  unsigned jobs = 0;                   // threads; 0 for one a core
  PilotKind pilot = PilotKind::kGame;  // a blind pilot's match may go unfinished, and is no fault
  Temper temper = Temper::kHolds;      // the blind pilot's
  bool pairs = false;                  // whether to say who cost whom their points
};

// Plays whole matches with pilots on all cores, and prints a line of JSON for each room. Matches
// are seeded first_seed onwards, and match n is the one that `drive --seed n` plays. False if one
// stalled or broke, which `faults` then names.
bool sweep(const SweepOptions& options, std::ostream& lines, std::ostream& faults);

}  // namespace kandoria::playtest
