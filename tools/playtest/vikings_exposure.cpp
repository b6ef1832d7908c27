// How exposed each seat of a vikings room is, by its geometry alone: every viking in turn throws
// alone, one axe a frame, cycling through every charge, for as long as it takes each frame of a
// platform's round trip to meet each charge; every axe is followed until it ends. The hits each
// seat takes are counted in three bands of charge, since weak axes drop near and strong ones fly
// far, and so are the hits no older than the point-blank limit.
//
//   vikings-exposure [PLAYERS...]    one JSON line a room (3 to 6 players by default)

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "games/05_vikingos/viking.h"
#include "games/kit/ledger.h"
#include "playtest/room_reports.h"
#include "playtest/session.h"

namespace kandoria::vikingos {
namespace {

constexpr int kGame = 5;
constexpr int kCharges = 39;      // 2.5 to 97.5, the steps of the charge's swing
constexpr int kRounds = 230;      // release frames for each charge: more than a round trip
constexpr int kSettling = 30;     // frames before the first throw
constexpr int kLastFlight = 240;  // frames to follow the last axes
constexpr std::array<double, 2> kBandTops{32.5, 65};  // weak up to, middle up to; strong above

double charge_of(int throw_number) { return 2.5 * (1 + throw_number % kCharges); }

int band_of(double charge) {
  int band = 0;
  while (band < static_cast<int>(kBandTops.size()) && charge > kBandTops.at(band)) ++band;
  return band;
}

struct Exposure {
  PerSlot<std::array<int, 3>> bands{};
  PerSlot<int> young{};
  PerSlot<PerSlot<int>> hurt_by{};  // [victim][thrower]
};

void throw_alone(int players, Slot thrower, Exposure& exposure) {
  playtest::Session session;
  session.run_to_menu();
  session.play(kGame, players);
  session.step(kSettling);
  const auto& entries = session.room().shared<Ledger>().entries();
  std::size_t booked = 0;
  const int throws = kCharges * kRounds;
  for (int frame = 0; frame < throws + kLastFlight; ++frame) {
    session.state().puntajeparcial = {};  // nobody is knocked out
    if (frame < throws) {
      Viking* viking = player_in<Viking>(session.room(), thrower);
      if (viking == nullptr) return;
      auto& axe = session.room().create<Axe>(viking->hand(), *viking);
      axe.body().apply_impulse(viking->throw_impulse(charge_of(frame)));
      axe.body().apply_torque(thrower.on_left() ? Axe::kTorque : -Axe::kTorque);
    }
    session.step();
    for (; booked < entries.size(); ++booked) {
      const PointsLost& lost = entries[booked];
      // One axe is made a frame, so its age tells which it was. It is made between frames, one
      // frame before an axe let go in the frame that runs next, which flies exactly as it does.
      const int age = lost.age - 1;
      const int band = band_of(charge_of(frame - age));
      ++exposure.bands[lost.victim][band];
      ++exposure.hurt_by[lost.victim][thrower];
      if (lost.born_touching || age <= kPointBlankFrames) ++exposure.young[lost.victim];
    }
  }
}

nlohmann::json json_of(int players, const Exposure& exposure) {
  std::array<double, 3> mean{};
  for (const Slot seat : slots_in_play(players)) {
    for (std::size_t band = 0; band < mean.size(); ++band) {
      mean.at(band) += exposure.bands[seat].at(band) / static_cast<double>(players);
    }
  }
  nlohmann::json seats = nlohmann::json::array();
  for (const Slot seat : slots_in_play(players)) {
    nlohmann::json shares = nlohmann::json::array();
    for (std::size_t band = 0; band < mean.size(); ++band) {
      const double share = mean.at(band) > 0 ? exposure.bands[seat].at(band) / mean.at(band) : 0;
      shares.push_back(std::round(share * 100) / 100);
    }
    nlohmann::json hurt_by = nlohmann::json::array();
    for (const Slot thrower : slots_in_play(players)) {
      hurt_by.push_back(exposure.hurt_by[seat][thrower]);
    }
    seats.push_back({{"seat", seat.number},
                     {"hits", exposure.bands[seat]},
                     {"of_band_mean", shares},
                     {"young", exposure.young[seat]},
                     {"hurt_by", hurt_by}});
  }
  return {{"players", players}, {"seats", seats}};
}

nlohmann::json report_on(int players) {
  Exposure exposure;
  for (const Slot thrower : slots_in_play(players)) throw_alone(players, thrower, exposure);
  return json_of(players, exposure);
}

}  // namespace
}  // namespace kandoria::vikingos

int main(int argc, char** argv) {
  return kandoria::playtest::report_on_rooms(argc, argv, "vikings", {3, 4, 5, 6},
                                             kandoria::vikingos::report_on);
}
