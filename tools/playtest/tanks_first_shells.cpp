// Which shells come straight home. Each tank in turn holds alone from a given frame of the match
// (so from each of its first facings, one a frame of turning apart) for a long while; then all hold
// at once from the first frame, as long holds do. A shell that costs its own tank a point within a
// few frames of its firing had no flight worth the name: the room sent it back off a wall, a button
// or a prop right in front of the tank. Within 25 frames it still comes too soon for a player to
// turn away and drive out of its line.
//
//   tanks-first-shells [PLAYERS...]    one JSON line a room (2 to 6 players by default)
//
// For each seat: "first_shells_home" and "after_a_tap" (when its press in the first frame was a
// tap), the frames in which a hold began whose first shell came home this quickly, with the shell's
// age; "starts_home", how many of those holds lost any point to their own shells. For all at once,
// every point lost.

#include <nlohmann/json.hpp>
#include <span>

#include "games/06_tanques/tank.h"
#include "games/kit/ledger.h"
#include "playtest/room_reports.h"
#include "playtest/session.h"

namespace kandoria::tanques {
namespace {

constexpr int kGame = 6;
constexpr int kStarts = 90;       // frames of turning until a tank faces its first way again
constexpr int kHold = 150;        // three shells
constexpr int kFollow = 60;       // frames after the release
constexpr int kQuickFrames = 25;  // too soon to get out of the way
constexpr int kFirstShot = 30;    // the frame of a hold in which its first shell is fired

// Steps the match a frame and hands back the points lost in it.
std::span<const PointsLost> step_and_count(playtest::Session& session) {
  const auto before = session.room().shared<Ledger>().entries().size();
  session.step();
  return std::span(session.room().shared<Ledger>().entries()).subspan(before);
}

// The first shells of one tank that cost it a point within kQuickFrames of their firing: for each
// frame of the match in which its hold may begin, after a tap in the first frame or with none.
nlohmann::json first_shells_home(int players, Slot seat, bool tapped, int& starts_home) {
  nlohmann::json quick = nlohmann::json::array();
  for (int start = tapped ? 3 : 1; start < kStarts + (tapped ? 3 : 1); ++start) {
    playtest::Session session;
    session.run_to_menu();
    session.play(kGame, players);
    if (tapped) {
      session.input().key_down(seat.key());
      session.step();
      session.input().key_up(seat.key());
      session.step(start - 2);
    } else {
      session.step(start - 1);
    }
    session.input().key_down(seat.key());
    bool home = false;
    for (int frame = 1; frame <= kHold + kFollow; ++frame) {
      if (frame == kHold + 1) session.input().key_up(seat.key());
      for (const PointsLost& lost : step_and_count(session)) {
        if (lost.owner != seat || lost.victim != seat) continue;
        home = true;
        if (lost.age <= kQuickFrames && frame - lost.age == kFirstShot)
          quick.push_back({{"start", start}, {"age", lost.age}});
      }
    }
    starts_home += home;
  }
  return quick;
}

nlohmann::json json_of(int players) {
  nlohmann::json seats = nlohmann::json::array();
  for (const Slot seat : slots_in_play(players)) {
    int starts_home = 0;
    nlohmann::json untapped = first_shells_home(players, seat, false, starts_home);
    nlohmann::json tapped = first_shells_home(players, seat, true, starts_home);
    seats.push_back({{"seat", seat.number},
                     {"first_shells_home", untapped},
                     {"after_a_tap", tapped},
                     {"starts_home", starts_home}});
  }

  playtest::Session session;
  session.run_to_menu();
  session.play(kGame, players);
  for (const Slot seat : slots_in_play(players)) session.input().key_down(seat.key());
  nlohmann::json all = nlohmann::json::array();
  for (int frame = 1; frame <= 240; ++frame) {
    for (const PointsLost& lost : step_and_count(session)) {
      all.push_back({{"frame", frame},
                     {"victim", lost.victim.number},
                     {"owner", lost.owner ? lost.owner->number : 0},
                     {"age", lost.age},
                     {"cause", std::string(lost.cause)}});
    }
  }
  return {{"players", players}, {"seats", seats}, {"all_at_once", all}};
}

}  // namespace
}  // namespace kandoria::tanques

int main(int argc, char** argv) {
  return kandoria::playtest::report_on_rooms(argc, argv, "tanks", {2, 3, 4, 5, 6},
                                             kandoria::tanques::json_of);
}
