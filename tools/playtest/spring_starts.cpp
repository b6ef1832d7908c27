// How long each seat of a spring room takes to get going, by its geometry alone: from its start,
// every squash in turn, with nobody else pressing, each followed until the agent stands again. A
// seat's first time is the fewest frames, squash and flight, to stand on the course (a platform
// worth 1 or more); its second time is the fewest to stand on a course platform other than the one
// it reached first, with one more hop. For each squash it gives where the first hop stands (the
// platform's x, -1 for the lava) and how high the figure's picture rises on its way to the course
// (its top, in screen units; the marker floats 20 higher), and counts the hops that run into
// another seat's start with the head or the front ("blocked") and those that drop onto one
// ("short_of"). It names the figures that overlap another's at the start or reach under a player
// button.
//
//   spring-starts [PLAYERS...]    one JSON line a room (2 to 6 players by default)
//
// While laying a room out: SPRING_FIRST_ONLY=1 skips the second time, SPRING_SEATS=136 measures
// only those seats, SPRING_GOAL=X adds the fewest frames to stand on the platform at x X, and
// SPRING_MOVE="what:x,y;..." moves things before the first frame, where `what` is a seat's number
// (its agent, and its own pad with it), "p" or "q" (the first or second platform worth 1) or "r"
// (the rock), or "+V" adds a platform worth V there.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "assets/18_spring.h"
#include "games/18_spring/agent.h"
#include "match_frame/player_button.h"
#include "playtest/room_reports.h"
#include "playtest/session.h"

namespace kandoria::spring {
namespace {

constexpr int kGame = 18;
constexpr int kDeepest = 50;      // frames of holding for the deepest squash
constexpr int kLongestHop = 240;  // frames to wait for a landing
constexpr int kNever = 100'000;
constexpr Vec2 kProbe{0, 4};

struct Landing {
  int frames = kNever;           // from the first frame of holding
  const Platform* on = nullptr;  // null after the lava
  Vec2 at;
  bool struck = false;  // touched another start from below or aside
  double top = kNever;  // the highest the figure's picture reached
};

const Platform* under(Room& room, const Agent& agent) {
  const Rect feet = agent.bounds().moved(kProbe);
  return room.find<Platform>([&](const Platform& any) { return any.bounds().overlaps(feet); });
}

// Holds the seat's key for the frames, lets go and waits for the agent to stand again.
Landing hop(playtest::Session& session, Slot seat, int frames_held) {
  const Agent& start = *player_in<Agent>(session.room(), seat);
  const std::int64_t id = start.id();
  const Platform* own = under(session.room(), start);
  bool struck = false;
  double top = kNever;
  session.input().key_down(seat.key());
  session.step(frames_held);
  session.input().key_up(seat.key());
  session.step();
  for (int flight = 1; flight <= kLongestHop; ++flight) {
    session.step();
    const Agent* agent = player_in<Agent>(session.room(), seat);
    if (agent == nullptr || agent->id() != id) {
      return {frames_held + 1 + flight, nullptr, {}, struck, top};
    }
    top = std::min(top, agent->position.y + agent->sprite->bounds.top);
    // Meeting one with the head, or with the front below its top.
    const Rect body = agent->bounds();
    for (const Platform& platform : session.room().all<Platform>()) {
      const Rect pad = platform.bounds();
      if (&platform == own || platform.puntaje != 0 || !pad.overlaps(body.grown(1))) continue;
      if (body.top >= pad.bottom - 2 || (body.right <= pad.left + 2 && body.bottom > pad.top + 1)) {
        struck = true;
      }
    }
    if (flight > 2 && agent->standing() && agent->velocity == Vec2{}) {
      return {frames_held + 1 + flight, under(session.room(), *agent), agent->position, struck,
              top};
    }
  }
  return {};
}

void rearrange(Room& room, int players) {
  const char* text = std::getenv("SPRING_MOVE");
  if (text == nullptr) return;
  std::string all = text;
  std::size_t at = 0;
  while (at < all.size()) {
    std::size_t end = all.find(';', at);
    if (end == std::string::npos) end = all.size();
    const std::string item = all.substr(at, end - at);
    at = end + 1;
    const std::size_t colon = item.find(':');
    const std::size_t comma = item.find(',');
    const std::string what = item.substr(0, colon);
    const Vec2 to{std::stod(item.substr(colon + 1, comma - colon - 1)),
                  std::stod(item.substr(comma + 1))};
    if (what.starts_with('+')) {
      room.create<Platform>(to, spr_roca_agente, std::stoi(what.substr(1)));
    } else if (what == "p" || what == "q") {
      int skip = what == "q" ? 1 : 0;
      Platform* pad =
          room.find<Platform>([&](const Platform& any) { return any.puntaje == 1 && skip-- == 0; });
      pad->position = to;
    } else if (what == "r") {
      Platform* rock =
          room.find<Platform>([](const Platform& any) { return any.sprite->box->width() > 100; });
      rock->position = to;
    } else {
      const Slot seat{std::stoi(what)};
      if (seat.number > players) continue;
      Agent* agent = player_in<Agent>(room, seat);
      Platform* own = const_cast<Platform*>(under(room, *agent));
      if (own != nullptr && own->puntaje == 0 && own->sprite->box->width() < 100) {
        own->position += to - agent->position;
      }
      agent->position = to;
    }
  }
}

std::unique_ptr<playtest::Session> session_in(int players) {
  auto session = std::make_unique<playtest::Session>();
  session->run_to_menu();
  session->play(kGame, players);
  rearrange(session->room(), players);
  session->step();
  return session;
}

struct SeatReport {
  int first = kNever;
  int second = kNever;
  int onto_course = 0;  // squashes whose first hop stands on the course
  int blocked = 0;      // squashes whose first hop strikes another seat's start from below or aside
  int short_of = 0;     // squashes whose first hop drops onto another seat's start
  int lava = 0;
  double top = kNever;  // the highest the picture reached on a first hop that stands on the course
  std::vector<int> lands;  // for each squash: where it lands, by x, -1 for the lava
};

// Every run lays the room out alike, so a platform is known by its place.
SeatReport measure(int players, Slot seat, const std::vector<Vec2>& start_places) {
  SeatReport report;
  for (int held = 1; held <= kDeepest; ++held) {
    const auto session = session_in(players);
    const Platform* own = under(session->room(), *player_in<Agent>(session->room(), seat));
    const Landing first = hop(*session, seat, held);
    if (first.frames == kNever) continue;
    report.lands.push_back(first.on == nullptr ? -1 : static_cast<int>(first.on->position.x));
    if (first.struck) ++report.blocked;
    if (first.on == nullptr) {
      ++report.lava;
      continue;
    }
    if (first.on->puntaje < 1) {
      if (first.on != own && std::ranges::count(start_places, first.on->position) > 0) {
        ++report.short_of;
      }
      continue;
    }
    ++report.onto_course;
    report.top = std::min(report.top, first.top);
    report.first = std::min(report.first, first.frames);
    const Vec2 first_pad = first.on->position;
    for (int again = 1; again <= kDeepest && std::getenv("SPRING_FIRST_ONLY") == nullptr; ++again) {
      const auto replay = session_in(players);
      const Landing there = hop(*replay, seat, held);
      if (there.on == nullptr || there.on->position != first_pad) continue;
      const Landing next = hop(*replay, seat, again);
      if (next.on != nullptr && next.on->puntaje >= 1 && next.on->position != first_pad) {
        report.second = std::min(report.second, there.frames + next.frames);
      }
    }
  }
  return report;
}

// The fewest frames to stand on the platform whose middle is at x `goal`, in one hop or two.
int frames_to(int players, Slot seat, double goal) {
  int fewest = kNever;
  for (int held = 1; held <= kDeepest; ++held) {
    const Landing first = hop(*session_in(players), seat, held);
    if (first.on == nullptr || first.frames >= fewest) continue;
    if (first.on->position.x == goal) {
      fewest = first.frames;
      continue;
    }
    for (int again = 1; again <= kDeepest; ++again) {
      const auto replay = session_in(players);
      const Landing there = hop(*replay, seat, held);
      if (there.on == nullptr) continue;
      const Landing next = hop(*replay, seat, again);
      if (next.on != nullptr && next.on->position.x == goal) {
        fewest = std::min(fewest, there.frames + next.frames);
      }
    }
  }
  return fewest;
}

// Whether the figure standing at its start overlaps another's or a player button.
std::vector<std::string> crowding(Room& room, int players) {
  std::vector<std::string> found;
  for (const Slot seat : slots_in_play(players)) {
    const Agent& agent = *player_in<Agent>(room, seat);
    const Rect picture = agent.sprite->bounds.moved(agent.position);
    for (const Slot other : slots_in_play(players)) {
      if (other.number <= seat.number) continue;
      const Agent& them = *player_in<Agent>(room, other);
      if (picture.overlaps(them.sprite->bounds.moved(them.position))) {
        found.push_back("seats " + std::to_string(seat.number) + " and " +
                        std::to_string(other.number) + " overlap");
      }
    }
    for (const Slot button : kSlots) {
      if (distance(picture, PlayerButton::place_of(button)) < PlayerButton::radius_of(button)) {
        found.push_back("seat " + std::to_string(seat.number) + " under button " +
                        std::to_string(button.number));
      }
    }
  }
  return found;
}

nlohmann::json report_on(int players) {
  const auto session = session_in(players);
  std::vector<Vec2> starts;
  nlohmann::json seats = nlohmann::json::array();
  for (const Slot seat : slots_in_play(players)) {
    const Platform* start = under(session->room(), *player_in<Agent>(session->room(), seat));
    if (start != nullptr) starts.push_back(start->position);
  }
  const char* only = std::getenv("SPRING_SEATS");
  for (const Slot seat : slots_in_play(players)) {
    if (only != nullptr &&
        std::string(only).find(std::to_string(seat.number)) == std::string::npos) {
      continue;
    }
    const SeatReport report = measure(players, seat, starts);
    const Agent& agent = *player_in<Agent>(session->room(), seat);
    if (const char* goal = std::getenv("SPRING_GOAL")) {
      seats.push_back({{"seat", seat.number}, {"goal", frames_to(players, seat, std::stod(goal))}});
    }
    seats.push_back({{"seat", seat.number},
                     {"start", {agent.position.x, agent.position.y}},
                     {"first", report.first},
                     {"second", report.second},
                     {"onto_course", report.onto_course},
                     {"blocked", report.blocked},
                     {"short_of", report.short_of},
                     {"lava", report.lava},
                     {"top", report.top},
                     {"lands", report.lands}});
  }
  return {{"players", players}, {"seats", seats}, {"crowding", crowding(session->room(), players)}};
}

}  // namespace
}  // namespace kandoria::spring

int main(int argc, char** argv) {
  return kandoria::playtest::report_on_rooms(argc, argv, "spring", {2, 3, 4, 5, 6},
                                             kandoria::spring::report_on);
}
