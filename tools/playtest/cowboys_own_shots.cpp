// How each cowboy comes to hurt himself. Whole matches are played with pilots, and every point that
// a cowboy loses to his own bullets is told apart by the bullet: a shot that he fired himself, or
// one split off by a stone; and for his own shots, whether it came back within a short flight, and
// whether it had met a cactus on the way.
//
//   cowboys-own-shots PLAYERS SEEDS FIRST_SEED [game|taps|holds|long] [JOBS]
//
// One JSON line: for each seat, per match, "self" (all points lost to his own bullets), "split",
// "fired", "fired_soon" (back within kSoon frames) and "fired_soon_off_cactus"; and, in all the
// matches, how many of the last came off a cactus rooted 0-40, 40-80... units into the obstacles'
// ground from the edge that faces the shooter ("by_cactus_depth").

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "games/22_vaqueros/bullet.h"
#include "games/22_vaqueros/cowboy.h"
#include "games/22_vaqueros/obstacle_spawner.h"
#include "games/22_vaqueros/obstacles.h"
#include "games/kit/ledger.h"
#include "playtest/session.h"

namespace kandoria::vaqueros {
namespace {

constexpr int kGame = 22;
constexpr int kSoon = 20;
constexpr double kCactusReach = 6 + 21 + 4;  // bullet and cactus radii, and a little
constexpr Vec2 kCactusCentre{0, 8};
constexpr int kDepthBins = 10;
constexpr double kDepthBin = 40;

// How far into the obstacles' ground a cactus is rooted, from the edge that faces the shooter.
double depth_of(Vec2 root, Slot kind) {
  constexpr Rect kArea = ObstacleSpawner::kArea;
  const Vec2 line = Bullet::line_of_fire(kind);
  if (line.y > 0) return root.y - kArea.top;
  if (line.y < 0) return kArea.bottom - root.y;
  return line.x > 0 ? root.x - kArea.left : kArea.right - root.x;
}

struct Tally {
  int self = 0;
  int split = 0;
  int fired = 0;
  int fired_soon = 0;
  int fired_soon_off_cactus = 0;
  std::array<int, kDepthBins> depths{};  // of the cacti that sent his own shots back soon
};

struct Tracked {
  Slot kind;
  int birth_frame = 0;
  bool fired = false;
  bool met_cactus = false;
  double cactus_depth = 0;  // of the first cactus that it met
  bool seen = false;
};

void play(int players, int seed, playtest::PilotKind kind, playtest::Temper temper,
          PerSlot<Tally>& tallies) {
  playtest::Session session({.seed = static_cast<std::uint64_t>(seed)});
  session.run_to_menu();
  session.play(kGame, players);
  session.set_pilots(slots_in_play(players), kind, temper);
  std::map<std::int64_t, Tracked> bullets;
  std::size_t booked = 0;
  while (session.state().gano == 0 && session.room().frames_run() < playtest::kLongestMatch) {
    session.step();
    Room& room = session.room();
    for (auto& [id, bullet] : bullets) bullet.seen = false;
    for (const Bullet& bullet : room.all<Bullet>()) {
      auto [place, fresh] = bullets.try_emplace(bullet.id());
      Tracked& tracked = place->second;
      if (fresh) {
        tracked.kind = bullet.kind();
        tracked.birth_frame = bullet.birth_frame();
        if (const Cowboy* shooter = player_in<Cowboy>(room, bullet.kind())) {
          const Vec2 born = bullet.birthplace();
          tracked.fired = distance(born, shooter->muzzle()) < 0.01 ||
                          distance(born, shooter->muzzle() - shooter->stride()) < 0.01;
        }
      }
      tracked.seen = true;
      for (const Cactus& cactus : room.all<Cactus>()) {
        if (distance(bullet.position, cactus.position + kCactusCentre) <=
            kCactusReach + bullet.speed()) {
          if (!tracked.met_cactus)
            tracked.cactus_depth = depth_of(cactus.birthplace(), tracked.kind);
          tracked.met_cactus = true;
        }
      }
    }
    const auto& entries = room.shared<Ledger>().entries();
    for (; booked < entries.size(); ++booked) {
      const PointsLost& entry = entries[booked];
      if (!entry.self_inflicted()) continue;
      Tally& tally = tallies[entry.victim];
      ++tally.self;
      const int birth = room.frames_run() - entry.age;
      const Tracked* cause = nullptr;
      for (const auto& [id, bullet] : bullets) {
        if (!bullet.seen && bullet.kind == entry.victim && bullet.birth_frame == birth) {
          cause = &bullet;
        }
      }
      if (cause == nullptr || !cause->fired) {
        ++tally.split;
        continue;
      }
      ++tally.fired;
      if (entry.age > kSoon) continue;
      ++tally.fired_soon;
      if (!cause->met_cactus) continue;
      ++tally.fired_soon_off_cactus;
      ++tally.depths[std::min(static_cast<int>(cause->cactus_depth / kDepthBin), kDepthBins - 1)];
    }
    std::erase_if(bullets, [](const auto& item) { return !item.second.seen; });
  }
}

int run(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "cowboys-own-shots PLAYERS SEEDS FIRST_SEED [game|taps|holds|long] [JOBS]\n");
    return 1;
  }
  const int players = std::atoi(argv[1]);
  const int seeds = std::atoi(argv[2]);
  const int first = std::atoi(argv[3]);
  const std::string pilot = argc > 4 ? argv[4] : "game";
  const int jobs = argc > 5 ? std::atoi(argv[5]) : 2;
  auto kind = playtest::PilotKind::kBlind;
  auto temper = playtest::Temper::kHolds;
  if (pilot == "game") kind = playtest::PilotKind::kGame;
  if (pilot == "taps") temper = playtest::Temper::kTaps;
  if (pilot == "long") temper = playtest::Temper::kLong;

  std::vector<PerSlot<Tally>> per_job(jobs);
  std::atomic<int> next = 0;
  std::vector<std::thread> workers(jobs);
  for (int job = 0; job < jobs; ++job) {
    workers[job] = std::thread([&, job] {
      for (int i = next++; i < seeds; i = next++) {
        play(players, first + i, kind, temper, per_job[job]);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();

  nlohmann::json seats = nlohmann::json::array();
  for (const Slot slot : slots_in_play(players)) {
    Tally sum;
    for (const auto& tallies : per_job) {
      sum.self += tallies[slot].self;
      sum.split += tallies[slot].split;
      sum.fired += tallies[slot].fired;
      sum.fired_soon += tallies[slot].fired_soon;
      sum.fired_soon_off_cactus += tallies[slot].fired_soon_off_cactus;
      for (int bin = 0; bin < kDepthBins; ++bin) {
        sum.depths[bin] += tallies[slot].depths[bin];
      }
    }
    const auto per_match = [seeds](int count) { return std::round(1000.0 * count / seeds) / 1000; };
    seats.push_back({{"seat", slot.number},
                     {"self", per_match(sum.self)},
                     {"split", per_match(sum.split)},
                     {"fired", per_match(sum.fired)},
                     {"fired_soon", per_match(sum.fired_soon)},
                     {"fired_soon_off_cactus", per_match(sum.fired_soon_off_cactus)},
                     {"by_cactus_depth", sum.depths}});
  }
  const nlohmann::json line{{"players", players}, {"pilot", pilot}, {"seats", seats}};
  std::printf("%s\n", line.dump().c_str());
  return 0;
}

}  // namespace
}  // namespace kandoria::vaqueros

int main(int argc, char** argv) {
  try {
    return kandoria::vaqueros::run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "cowboys-own-shots: %s\n", error.what());
    return 1;
  }
}
