// Whom each warrior's first mace strikes. Every warrior starts aiming to the right, so whoever
// presses in a match's first frame throws straight to the right, with a charge that only the
// length of the hold decides. A warrior that stands in another's way, or below a side button that
// turns such a mace back, starts a match of quick pressers a point down. Each warrior in turn
// holds alone from the first frame for every length of hold, and the points lost in the next
// four seconds are listed.
//
//   warriors-first-throws [PLAYERS...]    one JSON line a room (2 to 6 players by default)

#include <nlohmann/json.hpp>
#include <vector>

#include "games/10_warriors/warrior.h"
#include "games/kit/ledger.h"
#include "playtest/room_reports.h"
#include "playtest/session.h"

namespace kandoria::warriors {
namespace {

constexpr int kGame = 10;
constexpr int kLongestHold = Warrior::kFullCharge / Warrior::kChargeStep;  // frames to full charge
constexpr int kFollow = 240;  // frames after the release

// The slots that lose a point, in the order they lose it.
nlohmann::json struck_by_first_throw(int players, Slot thrower, int hold) {
  playtest::Session session;
  session.run_to_menu();
  session.play(kGame, players);
  session.input().key_down(thrower.key());
  session.step(hold);
  session.input().key_up(thrower.key());
  session.step(kFollow);
  nlohmann::json struck = nlohmann::json::array();
  for (const PointsLost& lost : session.room().shared<Ledger>().entries()) {
    struck.push_back(lost.victim.number);
  }
  return struck;
}

nlohmann::json json_of(int players) {
  PerSlot<int> times_struck{};
  nlohmann::json seats = nlohmann::json::array();
  for (const Slot thrower : slots_in_play(players)) {
    nlohmann::json by_hold = nlohmann::json::array();
    for (int hold = 1; hold <= kLongestHold; ++hold) {
      nlohmann::json struck = struck_by_first_throw(players, thrower, hold);
      for (const int victim : struck) ++times_struck[Slot{victim}];
      by_hold.push_back(std::move(struck));
    }
    seats.push_back({{"seat", thrower.number}, {"struck_by_hold", by_hold}});
  }
  nlohmann::json totals = nlohmann::json::array();
  for (const Slot seat : slots_in_play(players)) totals.push_back(times_struck[seat]);
  return {{"players", players}, {"throwers", seats}, {"times_struck", totals}};
}

}  // namespace
}  // namespace kandoria::warriors

int main(int argc, char** argv) {
  return kandoria::playtest::report_on_rooms(argc, argv, "warriors", {2, 3, 4, 5, 6},
                                             kandoria::warriors::json_of);
}
