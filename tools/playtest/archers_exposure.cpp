// How exposed each seat of an archers glade is, by its geometry alone, measured two ways.
//
// Loosed: every archer in turn looses one arrow at every aim of its bow at every charge that
// shoots, and the hits each seat takes are counted in three bands of charge, since weak arrows
// drop near and strong ones fly far. This is how arrows rain when people press at random.
//
// Aimed: the game pilot's hand is played at each rival in turn, frame by frame: it starts to draw
// when a draw of a length picked at random would suit the rival by its end, and lets go as soon as
// the shot seems to pass the rival, as its eye sees it (misjudged by up to its eye error either
// way), 0 to 4 frames late each time. Where each of its shots sticks comes from the lattice above,
// so a shot still sticks into whatever it meets first, and an archer that stands in the line of
// others' shots takes more than its share. Since the pilot lets go at the first aim that suits,
// the way each bow turns counts as much as where it stands.
//
// Each way is then played out as whole matches, drawn from those shots: every archer shoots as
// often as the others, each hit costs a point and four knock an archer out, and a shot whose
// archer is gone is lost. This is rough, since the arrows that the gone archer would have stopped
// fly on in a real match, but it shows a seat that is hit mostly by one rival, which is safe once
// that rival is out. Loosed arrows are drawn at the charges that each of the blind pilot's
// tempers looses.
//
// Also counted: hits no older than the point-blank limit, and arrows stopped within 40 units of
// their bow by anything but their own archer or its toadstool. Listed by shooter: who takes the
// weak band's hits, and where each archer's careful shots land for each rival it aims at, which
// shows an archer who stands in the line of the shots meant for another.
//
//   archers-exposure PLAYERS [MATCHES]  reads glades from the standard input, one a line:
//     room [gravity G]                the room as it is laid out
//     X1 Y1 ... Xn Yn [leaf X Y]... [post X Y W H]... [gravity G]
//                                     the archers of slots 1 to n stood there, each on its
//                                     toadstool, and the room's leaves taken down, or hung at
//                                     each (X, Y); a post is a solid box W by H around (X, Y),
//                                     of any shape a piece of cover might take
//                                     and either way, the glade's own pull downwards replaced by
//                                     G units a frame, gained each frame
// and writes one JSON line for each.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "assets/11_arqueros.h"
#include "effects/solids.h"
#include "games/11_arqueros/archer.h"
#include "games/11_arqueros/arrow.h"
#include "games/kit/ledger.h"
#include "playtest/session.h"

namespace kandoria::arqueros {
namespace {

constexpr int kGame = 11;
constexpr int kAims = 90;  // 4 degrees a frame
constexpr int kLeastCharge = 12;
constexpr int kLongestFlight = 400;
constexpr std::array<int, 2> kBandTops{40, 70};  // weak up to, middle up to; strong above
constexpr double kShort = 40;
constexpr Vec2 kCap{0, 60};  // from an archer to its toadstool

// As the game's pilot aims: the charges it draws, how near a shot must seem to pass, and how far
// its eye may be off its rival, either way.
constexpr double kCloseEnough = 35;
constexpr double kEyeError = 70;
constexpr int kEyeSteps = 3;  // each side of true, in each axis

int band_of(int charge) {
  int band = 0;
  while (band < static_cast<int>(kBandTops.size()) && charge > kBandTops.at(band)) ++band;
  return band;
}

struct Glade {
  std::vector<Vec2> places;  // empty: as the room has them
  bool move_leaves = false;
  std::vector<Vec2> leaves;
  std::vector<Rect> posts;
  std::optional<double> gravity;  // the room's own, unless given
};

struct Landing {
  int archer = 0;  // the slot it stuck into, or 0
  bool young = false;
  bool short_stop = false;
};

// [shooter][charge step][aim]
using Lattice = std::vector<std::vector<std::vector<Landing>>>;

int charges() { return (Archer::kFullCharge - kLeastCharge) / Archer::kChargeStep + 1; }
int charge_at(int step) { return kLeastCharge + step * Archer::kChargeStep; }

void set_up(playtest::Session& session, const Glade& glade) {
  Room& room = session.room();
  if (!glade.places.empty()) {
    std::vector<std::pair<Archer*, Wall*>> stands;
    for (Archer& archer : room.all<Archer>()) {
      Wall* cap = room.find<Wall>([&](const Wall& wall) {
        return wall.sprite == &spr_hongo && distance(wall.position, archer.position + kCap) < 1;
      });
      stands.emplace_back(&archer, cap);
    }
    for (auto [archer, cap] : stands) {
      archer->position = glade.places.at(archer->slot().index());
      if (cap != nullptr) cap->position = archer->position + kCap;
    }
  }
  if (glade.move_leaves) {
    for (Wall& wall : room.all<Wall>()) {
      if (wall.sprite == &spr_hojita) wall.remove();
    }
    for (const Vec2 at : glade.leaves) {
      auto& leaf = room.create<Wall>(at, Shape::box(*spr_hojita.box));
      leaf.sprite = &spr_hojita;
    }
    for (const Rect& box : glade.posts) {
      // Only its box counts here, whatever it would be drawn as.
      auto& post = room.create<Wall>(box.centre(), Shape::box(box.size().x, box.size().y));
      post.sprite = &spr_hojita;
    }
  }
  if (glade.gravity) room.physics().gravity = {0, *glade.gravity};
  session.step();
}

// The aims count from `first`, turning as the archer's bow turns.
std::vector<Landing> volley(playtest::Session& session, const Archer& archer, Angle first,
                            int charge) {
  Room& room = session.room();
  struct InFlight {
    Ref<Arrow> arrow;
    Vec2 start;
    int aim;
  };
  std::vector<InFlight> flying;
  std::vector<Landing> landings(kAims);
  for (int aim = 0; aim < kAims; ++aim) {
    const Angle angle = first + archer.turn() * aim;
    const Vec2 start = archer.position + polar(Archer::kReach, angle);
    auto& arrow = room.create<Arrow>(start, archer.slot());
    arrow.angle = angle;
    arrow.velocity = polar(charge * Archer::kImpulsePerCharge / Arrow::kMass, angle);
    flying.push_back({arrow, start, aim});
  }
  const auto& entries = room.shared<Ledger>().entries();
  for (int frame = 0; frame < kLongestFlight && !flying.empty(); ++frame) {
    const std::size_t booked = entries.size();
    session.state().puntajeparcial = {};  // nobody is knocked out
    session.step();
    std::erase_if(flying, [](const InFlight& shot) { return !shot.arrow; });
    std::vector<InFlight> landed;
    std::erase_if(flying, [&](const InFlight& shot) {
      if (!shot.arrow->stuck()) return false;
      landed.push_back(shot);
      return true;
    });
    std::vector<bool> taken(landed.size());
    for (std::size_t i = booked; i < entries.size(); ++i) {
      const PointsLost& lost = entries[i];
      const Archer* victim = player_in<Archer>(room, lost.victim);
      std::size_t nearest = landed.size();
      for (std::size_t j = 0; j < landed.size(); ++j) {
        if (taken[j]) continue;
        if (nearest == landed.size() ||
            distance(landed[j].arrow->position, victim->position) <
                distance(landed[nearest].arrow->position, victim->position)) {
          nearest = j;
        }
      }
      if (nearest == landed.size()) continue;
      taken[nearest] = true;
      Landing& landing = landings[landed[nearest].aim];
      landing.archer = lost.victim.number;
      // It was made between frames, so it flies as one let go in the frame that runs next, whose
      // age would be this frame's count.
      landing.young = lost.born_touching || frame <= kPointBlankFrames;
    }
    for (std::size_t j = 0; j < landed.size(); ++j) {
      const InFlight& shot = landed[j];
      Landing& landing = landings[shot.aim];
      if (landing.archer != archer.slot().number &&
          distance(shot.start, shot.arrow->position) < kShort) {
        const bool own_toadstool =
            landing.archer == 0 &&
            distance(shot.arrow->position, archer.position + kCap) < Archer::kReach;
        landing.short_stop = !own_toadstool;
      }
      shot.arrow->remove();
    }
  }
  for (const auto& shot : flying) shot.arrow->remove();
  return landings;
}

// Where the pilot expects a shot to go, frame by frame, up to where it expects a wall.
std::vector<Vec2> seeming_path(Vec2 from, Vec2 velocity, Vec2 gravity,
                               const std::vector<Rect>& walls) {
  constexpr int kLongestSeenFlight = 120;
  std::vector<Vec2> path;
  for (int frames = 1; frames <= kLongestSeenFlight && from.y < kScreen.bottom; ++frames) {
    velocity += gravity;
    from += velocity;
    if (std::ranges::any_of(walls, [from](const Rect& wall) { return wall.contains(from); })) {
      break;
    }
    path.push_back(from);
  }
  return path;
}

double nearest_pass(const std::vector<Vec2>& path, Vec2 target) {
  double least = std::numeric_limits<double>::infinity();
  for (const Vec2 point : path) least = std::min(least, distance(point, target));
  return least;
}

constexpr int kGuesses = (2 * kEyeSteps + 1) * (2 * kEyeSteps + 1);
constexpr int kDrawnCharges = Archer::kFullCharge / Archer::kChargeStep + 1;  // 0 to 100

// Whether the pilot, misjudging its rival by one of its guesses, expects a shot at this aim and
// charge to pass close enough: [aim][charge / 2][rival][guess].
using Seeming = std::vector<std::vector<std::vector<std::array<bool, kGuesses>>>>;

Seeming seeming_of(const Archer& shooter, Angle first, const std::vector<const Archer*>& archers,
                   Vec2 gravity, const std::vector<Rect>& walls) {
  const double far = kCloseEnough + kEyeError * std::sqrt(2.0);
  Seeming seeming(kAims,
                  std::vector<std::vector<std::array<bool, kGuesses>>>(
                      kDrawnCharges, std::vector<std::array<bool, kGuesses>>(archers.size())));
  for (int aim = 0; aim < kAims; ++aim) {
    const Angle angle = first + shooter.turn() * aim;
    for (int c = 0; c < kDrawnCharges; ++c) {
      const auto path = seeming_path(
          shooter.position + polar(Archer::kReach, angle),
          polar(c * Archer::kChargeStep * Archer::kImpulsePerCharge / Arrow::kMass, angle), gravity,
          walls);
      for (std::size_t r = 0; r < archers.size(); ++r) {
        if (archers[r] == &shooter || nearest_pass(path, archers[r]->position) > far) continue;
        int guess = 0;
        for (int gx = -kEyeSteps; gx <= kEyeSteps; ++gx) {
          for (int gy = -kEyeSteps; gy <= kEyeSteps; ++gy) {
            const Vec2 at =
                archers[r]->position + Vec2{1.0 * gx, 1.0 * gy} * (kEyeError / kEyeSteps);
            seeming[aim][c][r][guess++] = nearest_pass(path, at) < kCloseEnough;
          }
        }
      }
    }
  }
  return seeming;
}

// Plays the careful player's hand at one rival for a while: it starts to draw when a draw of a
// length picked at random would suit the rival by the time it ends, lets go as soon as the shot
// seems to pass the rival, and is 0 to 4 frames late each time. Counts where the shots stick,
// from the lattice.
void aim_at(const std::vector<std::vector<Landing>>& landings, const Seeming& seeming, int rival,
            std::vector<double>& taken) {
  constexpr int kFrames = 20'000;
  constexpr int kLead = 2;
  constexpr int kShortestDraw = 15;
  constexpr int kFullDraw = Archer::kFullCharge / Archer::kChargeStep;
  constexpr int kLongestDraw = kFullDraw + kAims;
  constexpr int kMostFramesLate = 4;
  constexpr int kFramesOfOneGuess = 40;
  constexpr int kFramesBetweenPresses = 9;
  Random random(1 + rival);
  const auto wrap = [](int aim) { return ((aim % kAims) + kAims) % kAims; };
  const auto seems = [&](int aim, int charge, int guess) {
    return seeming[wrap(aim)][std::min(charge, Archer::kFullCharge) / Archer::kChargeStep][rival]
                  [guess];
  };
  int guess = random.whole(0, kGuesses - 1);
  int aim = 0;
  int charge = 0;
  bool down = false;
  int held = 0;
  int late = -1;  // frames until the hand follows the wish, or -1
  int rest = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (random.one_in(kFramesOfOneGuess)) guess = random.whole(0, kGuesses - 1);
    bool wish = false;
    if (down) {
      wish = held <= kLongestDraw && !seems(aim + kLead, charge + 2 * kLead, guess);
    } else {
      const int draw = random.whole(kShortestDraw, kFullDraw);
      wish = seems(aim + kLead + draw, 2 * draw, guess);
    }
    if (rest > 0) --rest;
    if (late < 0 && wish != down) late = random.whole(0, kMostFramesLate);
    if (late > 0) {
      --late;
    } else if (late == 0 && (down || rest == 0)) {
      down = !down;
      late = -1;
      held = 0;
      if (down) {
        rest = kFramesBetweenPresses;
      } else {
        if (charge >= kLeastCharge) {
          const Landing& landing =
              landings[(charge - kLeastCharge) / Archer::kChargeStep][wrap(aim)];
          if (landing.archer != 0) taken[landing.archer - 1] += 1;
        }
        charge = 0;
      }
    }
    // The frame runs: the key is held, then the bow turns.
    if (down) {
      charge = std::min(charge + Archer::kChargeStep, Archer::kFullCharge);
      ++held;
    }
    ++aim;
  }
}

// How often each charge comes in a temper of the blind pilot, by charge step: of its presses, a
// share are taps of 1 to 6 frames and the others holds of a number of frames picked evenly.
std::vector<double> charges_of(int tap_in, int tap_out, int shortest_hold, int longest_hold) {
  std::vector<double> odds(charges());
  const double tap = static_cast<double>(tap_in) / tap_out;
  odds.front() += tap / 6;  // only a tap of six frames shoots
  const int holds = longest_hold - shortest_hold + 1;
  for (int frames = shortest_hold; frames <= longest_hold; ++frames) {
    const int charge = std::min(Archer::kChargeStep * frames, Archer::kFullCharge);
    odds.at((charge - kLeastCharge) / Archer::kChargeStep) += (1 - tap) / holds;
  }
  return odds;
}

// [shooter][target]: hits a frame, or a shot, while the target stands. The shooter's share of
// them goes to rivals that still stand.
using Rates = std::vector<std::vector<std::vector<double>>>;  // [shooter][rival][target]

std::vector<double> play_out(const Rates& rates, int matches) {
  constexpr int kLives = 4;
  const int players = static_cast<int>(rates.size());
  Random random(7);
  std::vector<double> wins(players);
  std::vector<double> weights;
  for (int match = 0; match < matches; ++match) {
    std::vector<int> lives(players, kLives);
    int standing = players;
    while (standing > 1) {
      weights.assign(static_cast<std::size_t>(players) * players, 0);
      double total = 0;
      for (int s = 0; s < players; ++s) {
        if (lives[s] == 0) continue;
        int rivals = 0;
        for (int r = 0; r < players; ++r) rivals += r != s && lives[r] > 0 ? 1 : 0;
        for (int r = 0; r < players; ++r) {
          if (r == s || lives[r] == 0) continue;
          for (int t = 0; t < players; ++t) {
            if (lives[t] == 0) continue;
            const double weight = rates[s][r][t] / rivals;
            weights[(static_cast<std::size_t>(s) * players) + t] += weight;
            total += weight;
          }
        }
      }
      if (total <= 0) break;
      double pick = random.real(0, total);
      std::size_t event = 0;
      while (event + 1 < weights.size() && pick >= weights[event]) pick -= weights[event++];
      const int t = static_cast<int>(event) % players;
      if (--lives[t] == 0) --standing;
    }
    for (int t = 0; t < players; ++t) {
      if (standing == 1 && lives[t] > 0) wins[t] += 1;
    }
  }
  for (double& share : wins) share = std::round(share * players / matches * 100) / 100;
  return wins;
}

nlohmann::json measure(int players, const Glade& glade, int matches) {
  playtest::Session session;
  session.run_to_menu();
  session.play(kGame, players);
  session.step();
  set_up(session, glade);
  Room& room = session.room();
  std::vector<const Archer*> archers(players);
  for (const Archer& archer : room.all<Archer>()) archers.at(archer.slot().index()) = &archer;
  std::vector<Rect> walls;
  for (const Wall& wall : room.all<Wall>()) walls.push_back(wall.bounds());
  const Vec2 gravity = room.physics().gravity;

  std::vector<Angle> first(players);
  for (int s = 0; s < players; ++s) first[s] = archers[s]->aim();
  Lattice lattice(players);
  for (int s = 0; s < players; ++s) {
    for (int step = 0; step < charges(); ++step) {
      lattice[s].push_back(volley(session, *archers[s], first[s], charge_at(step)));
    }
  }

  std::vector<std::array<double, 3>> bands(players);
  std::vector<double> aimed(players);
  std::vector<std::vector<double>> aimed_by(players, std::vector<double>(players));  // [shooter]
  Rates aimed_rates(players,
                    std::vector<std::vector<double>>(players, std::vector<double>(players)));
  std::vector<int> young(players);
  std::vector<std::vector<int>> pairs(players, std::vector<int>(players));
  std::vector<std::vector<int>> weak_pairs(players, std::vector<int>(players));
  int short_stops = 0;
  for (int s = 0; s < players; ++s) {
    for (int step = 0; step < charges(); ++step) {
      const int charge = charge_at(step);
      for (int aim = 0; aim < kAims; ++aim) {
        const Landing& landing = lattice[s][step][aim];
        if (landing.short_stop) ++short_stops;
        if (landing.archer == 0) continue;
        const int target = landing.archer - 1;
        bands[target].at(band_of(charge)) += 1;
        ++pairs[s][target];
        if (band_of(charge) == 0) ++weak_pairs[s][target];
        if (landing.young && target != s) ++young[target];
      }
    }
  }

  for (int s = 0; s < players; ++s) {
    const Seeming seeming = seeming_of(*archers[s], first[s], archers, gravity, walls);
    for (int r = 0; r < players; ++r) {
      if (r == s) continue;
      aim_at(lattice[s], seeming, r, aimed_rates[s][r]);
      for (int t = 0; t < players; ++t) aimed_by[s][t] += aimed_rates[s][r][t];
    }
    for (int t = 0; t < players; ++t) aimed[t] += aimed_by[s][t];
  }
  nlohmann::json played = {{"pilots", play_out(aimed_rates, matches)}};
  const std::array<std::pair<const char*, std::vector<double>>, 3> tempers{{
      {"taps", charges_of(1, 2, 10, 30)},
      {"holds", charges_of(1, 2, 10, 120)},
      {"long", charges_of(1, 4, 40, 120)},
  }};
  for (const auto& [temper, odds] : tempers) {
    Rates rates(players, std::vector<std::vector<double>>(players, std::vector<double>(players)));
    for (int s = 0; s < players; ++s) {
      for (int step = 0; step < charges(); ++step) {
        for (const Landing& landing : lattice[s][step]) {
          if (landing.archer == 0) continue;
          // Shooting blind, it is the same whichever rival it has in mind.
          for (int r = 0; r < players; ++r) {
            if (r != s) rates[s][r][landing.archer - 1] += odds[step] / kAims;
          }
        }
      }
    }
    played[temper] = play_out(rates, matches);
  }

  std::array<double, 3> band_mean{};
  double aimed_mean = 0;
  for (int t = 0; t < players; ++t) {
    for (int b = 0; b < 3; ++b) band_mean.at(b) += bands[t].at(b) / players;
    aimed_mean += aimed[t] / players;
  }
  nlohmann::json seats = nlohmann::json::array();
  double worst = 0;
  const auto share = [&](double part, double mean) {
    const double value = mean > 0 ? part / mean : 0;
    worst = std::max(worst, std::abs(value - 1));
    return std::round(value * 100) / 100;
  };
  double aimed_worst = 0;
  int fewest_pair_hits = std::numeric_limits<int>::max();
  for (int t = 0; t < players; ++t) {
    nlohmann::json shares = nlohmann::json::array();
    for (int b = 0; b < 3; ++b) shares.push_back(share(bands[t].at(b), band_mean.at(b)));
    const double aimed_share = aimed_mean > 0 ? aimed[t] / aimed_mean : 0;
    aimed_worst = std::max(aimed_worst, std::abs(aimed_share - 1));
    nlohmann::json hurt_by = nlohmann::json::array();
    nlohmann::json weak_by = nlohmann::json::array();
    for (int s = 0; s < players; ++s) weak_by.push_back(weak_pairs[s][t]);
    nlohmann::json aimed_hurt_by = nlohmann::json::array();
    for (int s = 0; s < players; ++s) aimed_hurt_by.push_back(std::lround(aimed_by[s][t]));
    for (int s = 0; s < players; ++s) {
      hurt_by.push_back(pairs[s][t]);
      if (s != t) fewest_pair_hits = std::min(fewest_pair_hits, pairs[s][t]);
    }
    seats.push_back({{"seat", t + 1},
                     {"of_band_mean", shares},
                     {"aimed", std::round(aimed_share * 100) / 100},
                     {"aimed_hurt_by", aimed_hurt_by},
                     {"young", young[t]},
                     {"hurt_by", hurt_by},
                     {"weak_by", weak_by}});
  }
  // Where each archer's careful shots land, by the rival it aims at: [shooter][rival][target].
  nlohmann::json aimed_at = nlohmann::json::array();
  for (int s = 0; s < players; ++s) {
    nlohmann::json by_rival = nlohmann::json::array();
    for (int r = 0; r < players; ++r) {
      nlohmann::json lands = nlohmann::json::array();
      for (int t = 0; t < players; ++t) lands.push_back(std::lround(aimed_rates[s][r][t]));
      by_rival.push_back(lands);
    }
    aimed_at.push_back(by_rival);
  }
  return {{"players", players},
          {"aimed_at", aimed_at},
          {"worst_band", std::round(worst * 1000) / 1000},
          {"worst_aimed", std::round(aimed_worst * 1000) / 1000},
          {"young", std::accumulate(young.begin(), young.end(), 0)},
          {"short_stops", short_stops},
          {"played", played},
          {"fewest_pair_hits", fewest_pair_hits},
          {"seats", seats}};
}

std::optional<Glade> parse(const std::string& line, int players) {
  Glade glade;
  std::istringstream words(line);
  if (line.starts_with("room")) {
    words.ignore(4);
  } else {
    for (int i = 0; i < players; ++i) {
      Vec2 at;
      if (!(words >> at.x >> at.y)) return std::nullopt;
      glade.places.push_back(at);
    }
    glade.move_leaves = true;
  }
  for (std::string word; words >> word;) {
    Vec2 at;
    if (word == "gravity") {
      double pull = 0;
      if (!(words >> pull) || pull <= 0) return std::nullopt;
      glade.gravity = pull;
      continue;
    }
    if (glade.places.empty()) return std::nullopt;  // the room's own cover stays as it is
    if (word == "post") {
      Vec2 size;
      if (!(words >> at.x >> at.y >> size.x >> size.y)) return std::nullopt;
      glade.posts.push_back(Rect::around(at, size));
      continue;
    }
    if (word != "leaf" || !(words >> at.x >> at.y)) return std::nullopt;
    glade.leaves.push_back(at);
  }
  return glade;
}

}  // namespace
}  // namespace kandoria::arqueros

int main(int argc, char** argv) {
  using namespace kandoria;
  const int players = argc > 1 ? std::atoi(argv[1]) : 0;
  const int matches = argc > 2 ? std::atoi(argv[2]) : 20'000;
  if (players < kMinPlayers || players > kMaxPlayers) {
    std::fprintf(stderr, "usage: archers-exposure PLAYERS < glades\n");
    return 1;
  }
  for (std::string line; std::getline(std::cin, line);) {
    if (line.empty()) continue;
    const auto glade = arqueros::parse(line, players);
    if (!glade) {
      std::printf("{\"error\": \"cannot read this glade\"}\n");
    } else {
      std::printf("%s\n", arqueros::measure(players, *glade, matches).dump().c_str());
    }
    std::fflush(stdout);
  }
  return 0;
}
