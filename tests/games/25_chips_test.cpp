/*
 * Tests the flick, slide and sinking of chips on a table. Holding the button stops a chip's aim
 * and builds a charge, and letting go turns the charge into speed along that aim; a new flick is
 * possible once the chip is at rest. Where the starting layout does not matter, tests clear the
 * white chips and write positions or speeds directly, so that one collision or one pocket is
 * studied by itself.
 */
#include "assets/25_chips.h"

#include "assets/effects.h"
#include "games/25_chips/chip.h"
#include "games/25_chips/white_chip.h"
#include "support/match.h"

namespace kandoria::chips {
namespace {

constexpr int kChips = 25;
constexpr Vec2 kTopPocket{640, 130};
constexpr Vec2 kClearRun{200, 300};

// The table without its white chips, and with the first chip at the start of a clear run.
class BareTable : public Match {
 public:
  explicit BareTable(int players) : Match(kChips, players) {
    for (WhiteChip& white : room().all<WhiteChip>()) white.remove();
    player<Chip>(1).position = kClearRun;
  }
};

TEST(Chips, HoldingStopsTheAimAndTheFlickGrowsWithTheCharge) {
  // The charge grows by 0.08 a frame and stops at 4, reached after 50: 25 frames give 2, and 80
  // give 4 rather than 6.4.
  for (const auto& [frames_held, impulse] : {std::pair{1, 0.08}, {25, 2}, {80, 4}}) {
    BareTable match(2);
    const auto& chip = match.player<Chip>(1);
    match.step(110);
    match.hold(1, frames_held);
    const BodySpec& spec = chip.body().spec();
    // One frame of drag has already worked on the speed when hold returns, hence the last factor.
    // The aim is 110 frames * 3 degrees = 330.
    const Vec2 expected = polar(impulse / spec.mass * (1 - spec.drag), 330_deg);
    EXPECT_LT(distance(chip.velocity, expected), 0.01);
    EXPECT_EQ(chip.charge(), 0);
    EXPECT_EQ(match.heard(snd_lanzarj2), 1);
  }
}

TEST(Chips, ASlidingChipTakesNoChargeAndAimsAgainAtRest) {
  BareTable match(2);
  const auto& chip = match.player<Chip>(1);
  match.hold(1, 50);
  match.hold(1, 20);
  EXPECT_EQ(match.heard(snd_lanzarj2), 1);

  ASSERT_TRUE(match.step_until([&] { return chip.at_rest(); }));
  EXPECT_NEAR(chip.position.x - kClearRun.x, 560, 20);
  EXPECT_EQ(chip.aim(), 0_deg);
  match.step();
  EXPECT_EQ(chip.aim(), 3_deg);
}

TEST(Chips, TwoChipsClackOnceEachUntilTheyHaveBeenApart) {
  BareTable match(2);
  const auto place_second = [&](double gap) {
    match.player<Chip>(2).position = match.player<Chip>(1).position + Vec2{gap, 0};
    match.step(3);
  };
  // The clacks are running totals. Going out to 130 is not far enough to count as apart, so the
  // return adds nothing; 160 is, so the next touch adds one clack for each chip.
  for (const auto& [gap, clacks] : {std::pair{70, 2}, {130, 2}, {70, 2}, {160, 2}, {70, 4}}) {
    place_second(gap);
    EXPECT_EQ(match.heard(snd_fichaficha), clacks);
  }
}

TEST(Chips, AWhiteChipClacksAloneAndSinksWithoutCost) {
  BareTable match(2);
  match.room().create<WhiteChip>(Vec2{1000, 200});
  match.player<Chip>(1).position = {920, 200};
  match.player<Chip>(1).velocity = {25, 0};
  ASSERT_TRUE(match.step_until([&] { return match.count<WhiteChip>() == 0; }));
  EXPECT_EQ(match.heard(snd_fichaficha), 1);
  EXPECT_EQ(match.heard(snd_recarga1j2), 1);
  EXPECT_EQ(match.count<Chip>(), 2);
}

TEST(Chips, AGrazeSinksInFiveFramesAndOfTheLastTwoTheLaterWins) {
  BareTable match(2);
  match.player<Chip>(1).position = kTopPocket - Vec2{50, 0};
  match.player<Chip>(2).position = kTopPocket + Vec2{50, 0};
  match.step();
  // Taken away after a single frame at the pocket, chip 1 still sinks: once begun, the sinking
  // goes on.
  match.player<Chip>(1).position = kClearRun;
  match.step(4);
  EXPECT_EQ(match.count<Chip>(), 2);
  match.step();
  EXPECT_TRUE(match.knocked_out(1) && match.knocked_out(2));
  EXPECT_EQ(match.heard(snd_error), 2);
  match.step();
  EXPECT_EQ(match.winner(), 2);
}

// Every aim starts pointing right, so a player who flicks at once flicks right. From no place in
// any room may that sink a chip, even at full charge.
TEST(Chips, AFullFlickStraightFromAnyStartingPlaceSinksNoChip) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    for (int slot = 1; slot <= players; ++slot) {
      Match match(kChips, players);
      match.hold(slot, 50);
      match.step(300);
      EXPECT_EQ(match.count<Chip>(), players) << players << " players, slot " << slot;
    }
  }
}

TEST(Chips, WhicheverWayAChipIsSentItSinksOrRestsOnTheTable) {
  constexpr Rect kTable{32, 80, 1248, 640};
  for (Angle way; way < 360_deg; way += 5_deg) {
    // Three players, so that two chips are left and the match is not decided if the first one
    // sinks.
    BareTable match(3);
    const Ref chip = match.player<Chip>(1);
    chip->velocity = polar(25, way);
    match.step(200);
    EXPECT_TRUE(!chip || kTable.contains(chip->position)) << way.degrees;
  }
}

}  // namespace
}  // namespace kandoria::chips
