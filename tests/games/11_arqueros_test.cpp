#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "assets/11_arqueros.h"
#include "assets/effects.h"
#include "effects/solids.h"
#include "games/11_arqueros/archer.h"
#include "games/11_arqueros/arrow.h"
#include "games/11_arqueros/dead_archer.h"
#include "games/kit/ledger.h"
#include "support/match.h"

namespace kandoria::arqueros {
namespace {

constexpr int kArchers = 11;

Arrow& arrow_at(Match& match, Vec2 at, Vec2 velocity) {
  auto& arrow = match.room().create<Arrow>(at, Slot{1});
  arrow.velocity = velocity;
  return arrow;
}

// From the left for a sign of 1, and from the right for -1.
Arrow& shoot_at(Match& match, int slot, double sign = 1) {
  const Vec2 chest = match.player<Archer>(slot).position - Vec2{0, 20};
  auto& arrow = arrow_at(match, chest - Vec2{sign * 60, 0}, {sign * 20, 0});
  match.step(2);
  return arrow;
}

// A bow turns 4 degrees a frame, so it has 90 aims, and a charge that shoots runs from 12 to 100.
constexpr int kAims = 90;
constexpr int kLeastCharge = 12;

// Where one arrow stopped, and how far from where it started.
struct Landing {
  int archer = 0;              // the slot of the archer it stuck into, or 0
  const Wall* wall = nullptr;  // or the wall nearest to where it stuck
  double flown = 0;
  int age = 0;        // frames of flight before the one in which it stuck
  bool lost = false;  // it stuck nowhere
};

// Looses one arrow at every aim of the shooter's bow, all at one charge. Arrows never touch each
// other, so they fly together; the scores are put back every frame, so nobody is knocked out.
std::vector<Landing> volley(Match& match, int shooter, int charge) {
  const Archer& archer = match.player<Archer>(shooter);
  struct InFlight {
    Ref<Arrow> arrow;
    Vec2 last;
    double flown;
    int aim;
  };
  std::vector<InFlight> flying;
  std::vector<Landing> landings(kAims, Landing{.lost = true});
  for (int aim = 0; aim < kAims; ++aim) {
    const Angle angle = archer.aim() + archer.turn() * aim;
    const Vec2 start = archer.position + polar(Archer::kReach, angle);
    auto& arrow = match.room().create<Arrow>(start, archer.slot());
    arrow.angle = angle;
    arrow.velocity = polar(charge * Archer::kImpulsePerCharge / Arrow::kMass, angle);
    flying.push_back({arrow, start, 0, aim});
  }
  for (int frame = 0; frame < 400 && !flying.empty(); ++frame) {
    match.step();
    std::erase_if(flying, [](const InFlight& shot) { return !shot.arrow; });
    for (auto& shot : flying) {
      shot.flown += distance(shot.last, shot.arrow->position);
      shot.last = shot.arrow->position;
    }
    std::vector<InFlight> landed;
    std::erase_if(flying, [&](const InFlight& shot) {
      if (!shot.arrow->stuck()) return false;
      landed.push_back(shot);
      return true;
    });
    for (auto& shot : landed) {
      Landing& landing = landings[shot.aim];
      landing = {.flown = shot.flown, .age = frame};
      double nearest = 1e9;
      for (const Wall& wall : match.room().all<Wall>()) {
        if (wall.distance_to(shot.arrow->position) < nearest) {
          nearest = wall.distance_to(shot.arrow->position);
          landing.wall = &wall;
        }
      }
    }
    // Each point lost goes to the nearest arrow that stuck in this frame.
    for (const Archer& target : match.room().all<Archer>()) {
      for (int& score = match.score(target.slot().number); score < 0; ++score) {
        const auto nearest = std::ranges::min_element(landed, {}, [&](const InFlight& shot) {
          return landings[shot.aim].archer != 0 ? 1e9
                                                : distance(shot.arrow->position, target.position);
        });
        landings[nearest->aim].archer = target.slot().number;
        landings[nearest->aim].wall = nullptr;
      }
    }
    for (auto& shot : landed) shot.arrow->remove();
  }
  return landings;
}

using HitsBySlot = std::array<int, kMaxPlayers + 1>;  // by slot number, and 0 for none

// How many of the shooter's shots, one for each aim and charge in a range, stick into each archer.
HitsBySlot hits_of(Match& match, int shooter, int least = kLeastCharge,
                   int most = Archer::kFullCharge) {
  HitsBySlot hits{};
  for (int charge = least; charge <= most; charge += Archer::kChargeStep) {
    for (const Landing& landing : volley(match, shooter, charge)) ++hits[landing.archer];
  }
  return hits;
}

// Leaves the glade open: only the ground, the trunks and the toadstools.
void take_down_cover(Match& match) {
  for (Wall& wall : match.room().all<Wall>()) {
    if (wall.sprite != &spr_hongo && wall.sprite != &spr_suelo && wall.sprite != nullptr) {
      wall.remove();
    }
  }
}

// Nothing stands within reach of a bow: an arrow that stops within its first 40 units has fallen
// back on its own archer or its toadstool, and never on a leaf, the ground or a neighbour. Nor is
// any archer so near another that an arrow meets it before it could be seen coming.
TEST(Archers, NothingHangsWithinReachOfABow) {
  constexpr double kShort = 40;
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kArchers, players);
    match.step();
    for (int shooter = 1; shooter <= players; ++shooter) {
      const Vec2 stand = match.player<Archer>(shooter).position;
      for (int charge = kLeastCharge; charge <= Archer::kFullCharge;
           charge += Archer::kChargeStep) {
        const auto landings = volley(match, shooter, charge);
        for (int aim = 0; aim < kAims; ++aim) {
          const Landing& landing = landings[aim];
          if (landing.lost || landing.archer == shooter) continue;
          const auto where = [&] {
            return testing::Message() << players << " players: archer " << shooter << ", aim step "
                                      << aim << ", charge " << charge << ", stopped after "
                                      << landing.flown << " on archer " << landing.archer;
          };
          if (landing.archer != 0) {
            EXPECT_GT(landing.age, kPointBlankFrames) << where();
          }
          if (landing.flown >= kShort) continue;
          const bool on_its_toadstool = landing.archer == 0 && landing.wall->sprite == &spr_hongo &&
                                        distance(landing.wall->position, stand) < Archer::kReach;
          EXPECT_TRUE(on_its_toadstool) << where();
        }
      }
    }
  }
}

// Weak arrows fall near, strong ones far, so a glade can be fair for one and not another. Loosed
// every way at every charge, each band of charges hits every archer about as often as the others,
// its own arrows falling back included. The glade for five comes within a little more than the
// others.
TEST(Archers, EveryBandOfChargesHitsEveryArcherAlike) {
  constexpr std::array<std::pair<int, int>, 3> kBands{{{12, 40}, {42, 70}, {72, 100}}};
  for (const auto& [players, spread] :
       {std::pair{2, 0.2}, {3, 0.2}, {4, 0.2}, {5, 0.22}, {6, 0.2}}) {
    Match match(kArchers, players);
    match.step();
    for (const auto& [least, most] : kBands) {
      HitsBySlot taken{};
      for (int shooter = 1; shooter <= players; ++shooter) {
        const HitsBySlot hits = hits_of(match, shooter, least, most);
        for (int target = 1; target <= players; ++target) taken[target] += hits[target];
      }
      const double mean =
          std::accumulate(taken.begin() + 1, taken.begin() + 1 + players, 0.0) / players;
      for (int target = 1; target <= players; ++target) {
        EXPECT_NEAR(taken[target] / mean, 1, spread)
            << players << " players, charges " << least << " to " << most << ": archer " << target
            << " takes " << taken[target] << " against a mean of " << std::lround(mean);
      }
    }
  }
}

// Cover shields: with six, a leaf stops most of the weak arrows that the high archer beside a low
// one rains on it. But it cuts no pair off: every archer keeps at least a fifth of the shots that
// hit each other archer in the open glade.
TEST(Archers, CoverCutsNoPairOff) {
  for (const int players : {5, 6}) {
    Match open(kArchers, players);
    open.step();
    take_down_cover(open);
    Match covered(kArchers, players);
    covered.step();
    for (int shooter = 1; shooter <= players; ++shooter) {
      const auto in_the_open = hits_of(open, shooter);
      const auto under_cover = hits_of(covered, shooter);
      for (int target = 1; target <= players; ++target) {
        if (target == shooter) continue;
        EXPECT_GE(5 * under_cover[target], in_the_open[target])
            << players << " players: archer " << shooter << " at archer " << target;
      }
    }
  }
}

TEST(Archers, TheBowShootsFromTheSixthFrameOfHoldingAndCreaksOnceACharge) {
  for (const auto& [frames, charge] : {std::pair{5, 0}, {6, 12}, {90, 100}}) {
    Match match(kArchers, 2);
    match.hold(1, frames);
    EXPECT_EQ(match.player<Archer>(1).charge(), 0);
    EXPECT_EQ(match.heard(snd_estirar), charge > 0 ? 1 : 0);
    ASSERT_EQ(match.count<Arrow>(), charge > 0 ? 1 : 0);
    if (charge == 0) continue;
    EXPECT_NEAR(match.newest<Arrow>().speed(), 73.0 * charge / 7500 / Arrow::kMass, 0.3);
  }
}

TEST(Archers, EachSlotTurnsItsOwnWayAndItsArrowFacesAsItsArtNeeds) {
  struct Case {
    int slot;
    Angle shot;  // after 50 frames
    Angle facing;
  };
  for (const auto& [slot, shot, facing] : {Case{1, 160_deg, 0_deg},
                                           {2, 110_deg, 180_deg},
                                           {3, 200_deg, 0_deg},
                                           {4, 70_deg, 0_deg},
                                           {5, 70_deg, 0_deg},
                                           {6, 200_deg, 180_deg}}) {
    Match match(kArchers, 6);
    match.hold(slot, 50);
    const auto& arrow = match.newest<Arrow>();
    EXPECT_LT(abs(turn_between(direction(arrow.velocity), shot)), 2_deg) << slot;
    EXPECT_LT(abs(turn_between(arrow.angle, shot + facing)), 1_deg) << slot;
  }
}

TEST(Archers, AnArrowInTheGroundStaysPutUntilItHasFaded) {
  Match match(kArchers, 2);
  const Ref arrow = arrow_at(match, {600, 600}, {10, 20});
  match.step(10);
  ASSERT_TRUE(arrow->stuck());
  const Vec2 place = arrow->position;
  const Angle angle = arrow->angle;

  match.step(338);
  EXPECT_LT(distance(arrow->position, place), 0.1);
  EXPECT_LT(abs(arrow->angle - angle), 0.1_deg);
  EXPECT_EQ(match.heard(snd_flechapiso), 1);
  match.step();
  EXPECT_FALSE(arrow);
}

TEST(Archers, AnArrowHurtsOnceEvenItsOwnArcherAndKnocksOnlyFromTheLeft) {
  for (const auto& [sign, knocks] : {std::pair{1, 1}, {-1, 0}}) {
    Match match(kArchers, 2);
    shoot_at(match, 1, sign);
    match.step(30);
    EXPECT_EQ(match.score(1), -1);
    EXPECT_EQ(match.heard(snd_palo), knocks);
    EXPECT_GT(match.count("obj_particulaslentas"), 0);
  }
}

TEST(Archers, TheFourthArrowKnocksOutAndTheDeadArcherTakesAllFourAway) {
  Match match(kArchers, 2);
  for (int i = 0; i < 4; ++i) shoot_at(match, 2);
  match.step(3);
  EXPECT_TRUE(match.knocked_out(2));
  EXPECT_EQ(match.winner(), 1);
  EXPECT_EQ(match.count<Arrow>(), 0);

  match.hold(1, 20);
  EXPECT_EQ(match.count<Arrow>(), 0);
  EXPECT_TRUE(match.step_until([&] { return match.count<DeadArcher>() == 0; }));
}

TEST(Archers, OutsideTheRoomOnlyAnArrowFarBelowIsRemoved) {
  Match match(kArchers, 2);
  const Ref skyward = arrow_at(match, {640, 100}, {0, -20});
  const Ref lost = arrow_at(match, {1500, 300}, {});
  match.step(150);
  EXPECT_TRUE(skyward && skyward->stuck());
  EXPECT_FALSE(lost);
}

}  // namespace
}  // namespace kandoria::arqueros
