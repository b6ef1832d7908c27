// How often a figure of a spring room, or the marker over it, comes under the half transparent menu
// button at the top of the screen, in whole matches played by pilots: the matches where it happens
// at least once, and the frames it lasts in all.
//
//   spring-menu-clearance FIRST_SEED SEEDS [blind TEMPER] [PLAYERS...]    one JSON line a room

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "games/18_spring/agent.h"
#include "match_frame/player_button.h"
#include "playtest/session.h"

namespace kandoria::spring {
namespace {

constexpr int kGame = 18;
constexpr unsigned kJobs = 4;

// The frames of one match in which some figure or marker lies under the menu button.
int frames_under(int players, int seed, playtest::PilotKind kind, playtest::Temper temper) {
  playtest::Session session({.seed = static_cast<std::uint64_t>(seed)});
  session.run_to_menu();
  session.play(kGame, players);
  session.set_pilots(slots_in_play(players), kind, temper);
  int frames = 0;
  while (session.state().gano == 0 && session.room().frames_run() < playtest::kLongestMatch) {
    session.step();
    const auto* menu = session.room().oldest<InGameMenuButton>();
    if (menu == nullptr) continue;
    const double radius = menu->sprite_area().width() / 2;
    bool under = false;
    for (const Agent& agent : session.room().all<Agent>()) {
      const Rect picture = agent.sprite->bounds.moved(agent.position);
      const Rect marker = agent.marker_bounds();
      under = under || distance(picture, menu->position) < radius ||
              distance(marker, menu->position) < radius;
    }
    if (under) ++frames;
  }
  return frames;
}

}  // namespace
}  // namespace kandoria::spring

int main(int argc, char** argv) {
  using namespace kandoria;
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: spring-menu-clearance FIRST_SEED SEEDS [blind TEMPER] [PLAYERS...]\n");
    return 1;
  }
  const int first = std::atoi(argv[1]);
  const int seeds = std::atoi(argv[2]);
  int arg = 3;
  auto kind = playtest::PilotKind::kGame;
  auto temper = playtest::Temper::kHolds;
  if (argc > arg + 1 && std::strcmp(argv[arg], "blind") == 0) {
    kind = playtest::PilotKind::kBlind;
    const std::string name = argv[arg + 1];
    temper = name == "taps"   ? playtest::Temper::kTaps
             : name == "long" ? playtest::Temper::kLong
                              : playtest::Temper::kHolds;
    arg += 2;
  }
  std::vector<int> rooms;
  for (; arg < argc; ++arg) rooms.push_back(std::atoi(argv[arg]));
  if (rooms.empty()) rooms = {2, 3, 4, 5, 6};
  for (const int players : rooms) {
    std::vector<int> frames(seeds);
    std::atomic<int> next = 0;
    std::vector<std::thread> workers(spring::kJobs);
    for (std::thread& worker : workers) {
      worker = std::thread([&] {
        for (int i = next++; i < seeds; i = next++) {
          frames[i] = spring::frames_under(players, first + i, kind, temper);
        }
      });
    }
    for (std::thread& worker : workers) worker.join();
    int matches = 0;
    long total = 0;
    for (const int each : frames) {
      matches += each > 0 ? 1 : 0;
      total += each;
    }
    std::printf("%s\n", nlohmann::json{{"players", players},
                                       {"matches", seeds},
                                       {"matches_under", matches},
                                       {"frames_under", total}}
                            .dump()
                            .c_str());
    std::fflush(stdout);
  }
  return 0;
}
