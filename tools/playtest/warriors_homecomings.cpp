// Where each warrior's missed maces end. Each warrior in turn throws one mace alone, at each of its
// 60 aims and 20 charges, in a fresh room with the balls at rest, and the throw is followed until
// the mace is gone. A mace that comes back on its thrower after touching a block or a button, where
// the same throw in the room with every block and button taken away does not, was sent home by the
// room; one that comes home in that bare room too fell back by itself, as the rules mean.
//
//   warriors-homecomings [PLAYERS...]    one JSON line a room (2 to 6 players by default)
//
// For each seat: "on_rivals", "home_by_itself", "sent_home" (by the room) and, for those, what they
// touched first ("B" and the x of a block, "P" and the number of a button).

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "games/10_warriors/mace.h"
#include "games/10_warriors/obstacles.h"
#include "games/10_warriors/warrior.h"
#include "match_frame/player_button.h"
#include "playtest/room_reports.h"
#include "playtest/session.h"

namespace kandoria::warriors {
namespace {

constexpr int kGame = 10;
constexpr int kAims = 60;
constexpr int kCharges = Warrior::kFullCharge / Warrior::kChargeStep;
constexpr int kStart = 15;    // frames before the throw, as a warrior is ready
constexpr int kFollow = 600;  // frames a mace is followed at most
constexpr double kMaceRadius = 21;

enum class Ending { kRival, kHome, kHomeOffScenery, kNone };

struct Throw {
  Ending ending = Ending::kNone;
  std::string first_touched;
};

double distance_to_box(Vec2 point, const Rect& box) {
  const double dx = std::max({box.left - point.x, 0.0, point.x - box.right});
  const double dy = std::max({box.top - point.y, 0.0, point.y - box.bottom});
  return std::hypot(dx, dy);
}

// What the mace touches, if anything. A fast mace may meet something early in a frame and be well
// clear of it by the frame's end, so a frame's flight is allowed for.
std::string touched(Room& room, const Mace& mace) {
  const double reach = kMaceRadius + std::hypot(mace.velocity.x, mace.velocity.y) + 1;
  for (const Block& block : room.all<Block>()) {
    if (distance_to_box(mace.position, block.bounds()) <= reach) {
      return "B" + std::to_string(static_cast<int>(block.position.x));
    }
  }
  for (const PlayerButton& button : room.all<PlayerButton>()) {
    for (const Slot slot : kSlots) {
      if (distance(button.position, PlayerButton::place_of(slot)) < 1 &&
          distance(mace.position, button.position) <= PlayerButton::radius_of(slot) + reach) {
        return "P" + std::to_string(slot.number);
      }
    }
  }
  return {};
}

Throw thrown(int players, Slot thrower_slot, Angle aim, int charge, bool bare) {
  playtest::Session session;
  session.run_to_menu();
  session.play(kGame, players);
  session.step(kStart);
  Room& room = session.room();
  if (bare) {
    for (Block& block : room.all<Block>()) block.remove();
    for (PlayerButton& button : room.all<PlayerButton>()) button.remove();
    session.step();
  }
  Warrior* thrower = player_in<Warrior>(room, thrower_slot);
  const Ref mace = room.create<Mace>(thrower->position + polar(Warrior::kReach, aim), *thrower);
  mace->velocity = polar(charge * Mace::kImpulsePerCharge / Mace::kMass, aim);
  Throw result;
  bool touched_any = false;
  for (int frame = 0; mace && frame < kFollow; ++frame) {
    session.step();
    if (!mace) break;
    const std::string what = touched(room, *mace);
    if (!what.empty() && !touched_any) result.first_touched = what;
    touched_any = touched_any || !what.empty();
  }
  for (const Slot slot : kSlots) {
    if (session.state().puntajeparcial[slot] == 0) continue;
    if (slot != thrower_slot) {
      result.ending = Ending::kRival;
    } else {
      result.ending = touched_any ? Ending::kHomeOffScenery : Ending::kHome;
    }
    break;
  }
  return result;
}

nlohmann::json json_of(int players) {
  nlohmann::json seats = nlohmann::json::array();
  for (const Slot thrower : slots_in_play(players)) {
    playtest::Session probe;
    probe.run_to_menu();
    probe.play(kGame, players);
    probe.step();
    const Angle swing = player_in<Warrior>(probe.room(), thrower)->swing();
    int on_rivals = 0;
    int home_by_itself = 0;
    int sent_home = 0;
    std::map<std::string, int> sent_off;
    for (int aim = 0; aim < kAims; ++aim) {
      for (int step = 1; step <= kCharges; ++step) {
        const Angle angle = swing * aim;
        const int charge = Warrior::kChargeStep * step;
        const Throw in_room = thrown(players, thrower, angle, charge, false);
        if (in_room.ending == Ending::kRival) ++on_rivals;
        if (in_room.ending == Ending::kHome) ++home_by_itself;
        if (in_room.ending != Ending::kHomeOffScenery) continue;
        if (thrown(players, thrower, angle, charge, true).ending == Ending::kHome) {
          ++home_by_itself;
        } else {
          ++sent_home;
          ++sent_off[in_room.first_touched];
        }
      }
    }
    seats.push_back({{"seat", thrower.number},
                     {"on_rivals", on_rivals},
                     {"home_by_itself", home_by_itself},
                     {"sent_home", sent_home},
                     {"sent_home_off", sent_off}});
  }
  return {{"players", players}, {"seats", seats}};
}

}  // namespace
}  // namespace kandoria::warriors

int main(int argc, char** argv) {
  return kandoria::playtest::report_on_rooms(argc, argv, "warriors", {2, 3, 4, 5, 6},
                                             kandoria::warriors::json_of);
}
