/*
 * Checks the rules of the ring on real matches: wrestlers are put in position by hand, frames are
 * stepped, and fronts, positions, sounds and results are read back. Positions are mostly given
 * from the ring's centre, so a wrestler can be set touching a rival or just over the edge without
 * walking there. Leaving the ring has two stages, which the tests wait for separately: a wrestler
 * over the edge is out straight away, but is knocked out, and the match decided, only about sixty
 * frames later.
 */
#include "assets/07_sumo.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "games/07_sumo/fruit.h"
#include "games/07_sumo/ring.h"
#include "games/07_sumo/wrestler.h"
#include "match_frame/player_button.h"
#include "support/match.h"

namespace kandoria::sumo {
namespace {

constexpr int kSumo = 7;
constexpr Vec2 kCentre = kRingCentre;
// A centre this far out puts the wrestler's own rim 5 past the ring's edge, so the next step finds
// it out.
constexpr Vec2 kOnLeftEdge = kCentre - Vec2{kRingEdgeRadius - Wrestler::kRadius + 5, 0};
constexpr Vec2 kOnRightEdge = kCentre + Vec2{kRingEdgeRadius - Wrestler::kRadius + 5, 0};

// Wrestler 1 on the left of wrestler 2, just touching.
void lock_first_two(Match& match, Vec2 between = kCentre) {
  // The centres end up 78 apart, close enough to lock. The step afterwards is needed for the
  // contact to be noticed, so callers can rely on the lock as soon as this returns.
  match.player<Wrestler>(1).position = between - Vec2{39, 0};
  match.player<Wrestler>(2).position = between + Vec2{39, 0};
  match.step();
}

TEST(Sumo, WrestlersTurnTheirOwnWayAndWalkAlongTheirFront) {
  for (const auto& [slot, turn] : {std::pair{1, -4_deg}, {2, 4_deg}}) {
    Match match(kSumo, 2);
    const auto& wrestler = match.player<Wrestler>(slot);
    // Five idle frames at 4 degrees each: wrestler 1 ends 20 degrees back and wrestler 2 ends 20
    // degrees on.
    const Angle front = wrestler.front() + turn * 5;
    const Vec2 start = wrestler.position;

    match.step(5);
    EXPECT_EQ(wrestler.front(), front);
    match.hold(slot, 20);
    EXPECT_GT(distance(start, wrestler.position), 30);
    // The path must follow the front as it was when the hold began, which also shows that walking
    // stops the turn.
    EXPECT_LT(abs(turn_between(front, direction(start, wrestler.position))), 0.1_deg);
  }
}

TEST(Sumo, TouchingLocksFaceToFaceAndAPressShovesThePair) {
  Match match(kSumo, 2);
  lock_first_two(match);
  const auto& first = match.player<Wrestler>(1);
  const auto& second = match.player<Wrestler>(2);
  ASSERT_TRUE(first.locked() && second.locked());
  EXPECT_LT(abs(turn_between(first.front(), 0_deg)), 0.1_deg);
  EXPECT_LT(abs(turn_between(second.front(), 180_deg)), 0.1_deg);

  match.tap(2);
  EXPECT_EQ(match.count<GlowBurst>(), 1);
  match.step(60);
  // Wrestler 2 was placed at 39 right of the centre, so it has to push its rival at least 9 to the
  // left to pass.
  EXPECT_LT(second.position.x, kCentre.x + 30);
  // The pair moves as one: the gap is still that of the lock after sixty frames of sliding.
  EXPECT_NEAR(second.position.x - first.position.x, 79, 2);
  EXPECT_EQ(match.heard(snd_grrrj4), 1);
  EXPECT_EQ(match.heard(snd_dolor2), 1);
}

TEST(Sumo, ShovedOntoTheEdgeAWrestlerIsKnockedOutSixtyFramesLater) {
  Match match(kSumo, 2);
  // Wrestler 2 stands 269 right of the centre here, so the press of wrestler 1 drives it outwards
  // over the near edge.
  lock_first_two(match, kCentre + Vec2{230, 0});
  match.tap(1);
  ASSERT_TRUE(match.step_until([&] { return match.player<Wrestler>(2).out(); }));
  EXPECT_FALSE(match.player<Wrestler>(1).locked());
  EXPECT_EQ(match.heard(snd_error), 1);

  // The count starts at the frame found by the wait above: 59 frames later it is still running,
  // and two more are enough to finish it.
  match.step(59);
  EXPECT_FALSE(match.knocked_out(2));
  match.step(2);
  EXPECT_TRUE(match.knocked_out(2));
  EXPECT_EQ(match.winner(), 1);
}

TEST(Sumo, OfTheLastTwoOutTheOneThatGoesLastWins) {
  // With 0 frames apart both go out in the same step, both are removed and slot 2 wins. With 3
  // apart wrestler 2 goes first, so wrestler 1 wins and stays in the room although it is over the
  // edge too.
  for (const auto& [frames_apart, winner] : {std::pair{0, 2}, {3, 1}}) {
    Match match(kSumo, 2);
    match.player<Wrestler>(2).position = kOnRightEdge;
    match.step(frames_apart);
    match.player<Wrestler>(1).position = kOnLeftEdge;
    match.step(70);
    EXPECT_EQ(match.winner(), winner);
    EXPECT_EQ(match.count<Wrestler>(), frames_apart == 0 ? 0 : 1);
  }
}

TEST(Sumo, DuringTheFreezeTheWinnerNeitherWalksNorStepsOut) {
  Match match(kSumo, 2);
  match.player<Wrestler>(2).position = kOnRightEdge;
  ASSERT_TRUE(match.step_until([&] { return !match.state().juego; }));
  auto& winner = match.player<Wrestler>(1);
  match.hold(1, 10);
  EXPECT_EQ(winner.speed(), 0);

  // The only error sound is the one wrestler 2 made on its way out; a second would mean that the
  // winner had been put out after the end.
  winner.position = kOnLeftEdge;
  match.step(5);
  EXPECT_EQ(match.heard(snd_error), 1);
}

TEST(Sumo, AThirdWrestlerNeverChangesALock) {
  Match match(kSumo, 3);
  auto& third = match.player<Wrestler>(3);
  // This has to come before the lock, whose single step also puts the third wrestler out.
  third.position = kOnLeftEdge;
  lock_first_two(match);
  ASSERT_TRUE(third.out());

  // At 75 it is nearer to wrestler 1 than the 78 at which the first two locked, so it really does
  // touch.
  third.position = match.player<Wrestler>(1).position + Vec2{0, 75};
  match.step(5);
  EXPECT_TRUE(match.player<Wrestler>(1).locked() && match.player<Wrestler>(2).locked());
  EXPECT_FALSE(third.locked());

  // No step follows: the lock must end with the removal itself, or wrestler 1 would stay bound to
  // a partner that is gone.
  match.player<Wrestler>(2).remove();
  EXPECT_FALSE(match.player<Wrestler>(1).locked());
}

// The wall stands where the straw is drawn, and the straw, with whoever stands on it, stays clear
// of the buttons.
TEST(Sumo, TheRingsEdgeIsWhereItIsDrawnAndClearOfEveryButton) {
  constexpr double kStrawRim = 3;  // the straw reaches this far out beyond the edge
  Match room(kSumo, 6);
  room.step();
  const Rect menu = room.newest<InGameMenuButton>().sprite_area().grown(6);
  for (Angle around = 0_deg; around < 360_deg; around += 3_deg) {
    const Vec2 rim = kCentre + polar(kRingEdgeRadius + kStrawRim, around);
    EXPECT_FALSE(menu.contains(rim)) << around.degrees;
    EXPECT_TRUE(kScreen.contains(rim)) << around.degrees;
    for (const Slot slot : slots_in_play(kMaxPlayers)) {
      EXPECT_GT(distance(rim, PlayerButton::place_of(slot)), PlayerButton::radius_of(slot))
          << around.degrees << " degrees, button " << slot.number;
    }
  }

  // The gap between the wrestler's rim and the edge: 4 short of it must stay in, 3 past it must be
  // out. A fresh match for each direction keeps one result from affecting the next.
  for (const double inside : {4.0, -3.0}) {
    for (Angle around = 0_deg; around < 360_deg; around += 20_deg) {
      Match match(kSumo, 2);
      auto& wrestler = match.player<Wrestler>(1);
      wrestler.position = kCentre + polar(kRingEdgeRadius - Wrestler::kRadius - inside, around);
      match.step(2);
      EXPECT_EQ(wrestler.out(), inside < 0)
          << around.degrees << " degrees, " << inside << " inside";
    }
  }
}

TEST(Sumo, EveryoneStartsApartWellInsideTheRingFacingItsMiddle) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kSumo, players);
    for (const Wrestler& wrestler : match.room().all<Wrestler>()) {
      // Leaves more than two radii between the wrestler's rim and the edge.
      EXPECT_LT(distance(wrestler.position, kCentre), kRingEdgeRadius - 3 * Wrestler::kRadius);
      EXPECT_LT(abs(turn_between(wrestler.front(), direction(wrestler.position, kCentre))),
                0.1_deg);
      for (const Wrestler& other : match.room().all<Wrestler>()) {
        if (&other != &wrestler) {
          EXPECT_GT(distance(wrestler.position, other.position), 3 * Wrestler::kRadius)
              << players << " players";
        }
      }
    }
  }
}

TEST(Sumo, AFruitBurstsOnAWrestlerOrComesToRestAndFades) {
  Match match(kSumo, 2);
  match.room().create<Fruit>(kCentre + Vec2{300, 0});
  ASSERT_TRUE(match.step_until([&] { return match.count<Fruit>() == 0; }));
  EXPECT_EQ(match.count<Splash>(), 1);
  EXPECT_EQ(match.state().puntajeparcial, PerSlot<int>{});

  // Started high above the centre, this one has to miss everybody, so that it fades instead of
  // bursting.
  const Ref fruit = match.room().create<Fruit>(kCentre - Vec2{0, 340});
  ASSERT_TRUE(match.step_until([&] { return fruit->alpha < 1; }));
  match.step(49);
  // A Ref turns false once its instance is gone, so it can be asked after the removal, where a
  // plain reference could not.
  EXPECT_FALSE(fruit);
}

}  // namespace
}  // namespace kandoria::sumo
