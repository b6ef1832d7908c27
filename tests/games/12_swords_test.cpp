#include "assets/effects.h"
#include "games/12_swords/dead_fighter.h"
#include "games/12_swords/fighter.h"
#include "games/12_swords/sword.h"
#include "support/match.h"

namespace kandoria::swords {
namespace {

constexpr int kSwords = 12;

void put_sword_on(Match& match, int victim, int owner) {
  match.room().create<Sword>(match.player<Fighter>(victim).position, Slot{owner}, 90_deg);
}

TEST(Swords, FightersPaceTheirOwnStretchAndFaceTheWayTheyWalk) {
  Match match(kSwords, 6);
  for (const Slot slot : kSlots) {
    const auto& fighter = match.player<Fighter>(slot.number);
    const double floor = fighter.position.y;
    for (const double inward : {-1, 1, -1}) {
      ASSERT_TRUE(match.step_until([&] { return fighter.scale.x == inward; }, 120));
      const double x = fighter.position.x;
      match.step(4);
      EXPECT_NEAR(fighter.position.x - x, 15 * inward * slot.inward(), 0.01);
      EXPECT_NEAR(fighter.position.y, floor, 1);
    }
  }
}

TEST(Swords, APressThrowsAlongThePointerAndTheFighterStandsForSixtyFrames) {
  for (const auto& [slot, aim] : {std::pair{1, 60_deg}, {2, -60_deg}}) {
    Match match(kSwords, 2);
    const auto& fighter = match.player<Fighter>(slot);
    match.step(10);
    const double x = fighter.position.x;
    match.tap(slot);
    EXPECT_LT(abs(turn_between(direction(match.newest<Sword>().velocity), aim)), 2_deg);

    match.tap(slot);
    EXPECT_EQ(match.count<Sword>(), 1);
    match.step(56);
    EXPECT_NEAR(fighter.position.x, x, 0.01);
    EXPECT_FALSE(fighter.armed());
    match.step();
    EXPECT_TRUE(fighter.armed());
    EXPECT_EQ(abs(turn_between(aim, fighter.aim())), 6_deg);
    EXPECT_TRUE(match.step_until([&] { return match.count<Sword>() == 0; }));
  }
}

TEST(Swords, EachForeignSwordCostsOnePointAndTheOwnOneNone) {
  Match match(kSwords, 3);
  for (const int owner : {1, 2, 3}) put_sword_on(match, 1, owner);
  match.step(5);
  EXPECT_EQ(match.score(1), -2);
  EXPECT_EQ(match.count<Sword>(), 1);
  EXPECT_EQ(match.count("obj_espada1j4"), 1);
}

TEST(Swords, SwordsBounceOffTheButtonsWithOneClangAtATime) {
  Match match(kSwords, 2);
  const auto& sword = match.room().create<Sword>({150, 360}, Slot{1}, 180_deg);
  match.room().create<Sword>({1130, 360}, Slot{2}, 0_deg);
  match.step(5);
  EXPECT_GT(sword.velocity.x, 10);
  EXPECT_EQ(match.heard(snd_metal1), 1);
}

// Players press at once as a match begins, when every pointer points right: the rooms are laid out
// so that none of those swords finds anyone, even after a button has sent it back.
TEST(Swords, NoSwordThrownAtTheStartFindsAnyone) {
  for (int players = 2; players <= 6; ++players) {
    Match match(kSwords, players);
    for (int slot = 1; slot <= players; ++slot) match.down(slot);
    match.step();
    EXPECT_EQ(match.count<Sword>(), players);
    EXPECT_TRUE(match.step_until([&] { return match.count<Sword>() == 0; }, 300)) << players;
    for (int slot = 1; slot <= players; ++slot)
      EXPECT_EQ(match.score(slot), 0) << players << " slot " << slot;
  }
}

// Seat-blind players meet the same room from either side only if each right-hand fighter walks and
// aims as the mirror image of its partner across half a pointer's turn later.
TEST(Swords, EveryRightHandFighterMirrorsItsPartnerHalfATurnOn) {
  constexpr int kHalfTurn = 30;
  constexpr int kFrames = 400;
  for (const auto& [players, pairs] : {std::pair{2, std::vector<std::pair<int, int>>{{1, 2}}},
                                       {5, {{1, 2}, {5, 3}}},
                                       {6, {{1, 2}, {4, 3}, {5, 6}}}}) {
    Match match(kSwords, players);
    struct Pose {
      double x;
      Angle aim;
    };
    std::vector<PerSlot<Pose>> poses;
    for (int frame = 0; frame < kFrames + kHalfTurn; ++frame) {
      PerSlot<Pose> pose{};
      for (int slot = 1; slot <= players; ++slot) {
        const auto& fighter = match.player<Fighter>(slot);
        pose[Slot{slot}] = {fighter.position.x, fighter.aim()};
      }
      poses.push_back(pose);
      match.step();
    }
    for (const auto& [left, right] : pairs) {
      double worst_walk = 0;
      Angle worst_aim;
      for (int frame = 0; frame < kFrames; ++frame) {
        const Pose& mine = poses[frame][Slot{right}];
        const Pose& partners = poses[frame + kHalfTurn][Slot{left}];
        worst_walk = std::max(worst_walk, std::abs(kScreen.right - mine.x - partners.x));
        worst_aim = std::max(worst_aim, abs(turn_between(mine.aim, 180_deg - partners.aim)));
      }
      EXPECT_LT(worst_walk, 0.01) << right << " against " << left << " of " << players;
      EXPECT_LT(worst_aim, 0.01_deg) << right << " against " << left << " of " << players;
    }
  }
}

// The lone fighter of five, throwing along its pointer wherever it walks, reaches the low fighter
// on either side about as often: from a yard of its own side it rained mostly on the one under it.
TEST(Swords, TheLoneFighterOfFiveReachesBothLowYardsAlike) {
  constexpr int kFrames = 960;  // whole walks and whole turns of the pointer
  Match match(kSwords, 5);
  const auto& lone = match.player<Fighter>(4);
  PerSlot<int> hits{};
  for (int frame = 0; frame < kFrames + 240; ++frame) {
    if (frame < kFrames) match.room().create<Sword>(lone.position, Slot{4}, lone.aim());
    match.step();
    for (int slot = 1; slot <= 5; ++slot) {
      hits[Slot{slot}] -= match.score(slot);
      match.score(slot) = 0;
    }
  }
  const int left = hits[Slot{5}];
  const int right = hits[Slot{3}];
  EXPECT_GT(left, kFrames / 20);
  EXPECT_LT(std::abs(left - right), (left + right) / 8) << left << " on the left, " << right;
}

TEST(Swords, TheFourthHitEndsTheMatchAndFreezesTheWinner) {
  Match match(kSwords, 2);
  match.step(10);
  for (int i = 0; i < 4; ++i) put_sword_on(match, 2, 1);
  match.step(4);
  EXPECT_TRUE(match.knocked_out(2));
  EXPECT_EQ(match.winner(), 1);

  const auto& winner = match.player<Fighter>(1);
  const auto pose = [&] { return std::tuple(winner.position.x, winner.aim(), winner.frame); };
  const auto frozen = pose();
  match.tap(1);
  EXPECT_TRUE(winner.armed());
  EXPECT_TRUE(match.step_until([&] { return match.count<DeadFighter>() == 0; }));
  EXPECT_EQ(pose(), frozen);
}

}  // namespace
}  // namespace kandoria::swords
