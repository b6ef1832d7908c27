/*
 * Tests frogs whose pointers turn steadily and whose tongues shoot out along them to catch
 * insects. Most tests hang a motionless insect in a chosen place, tap or hold a frog's button and
 * step until the tongue has reached it. The counts of frames are tight, because the turn of the
 * pointer, the life of a tongue, the reload and the stun all run by frames.
 */
#include "assets/17_sapitos.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "effects/sound_groups.h"
#include "games/17_sapitos/insect.h"
#include "support/match.h"

namespace kandoria::sapitos {
namespace {

constexpr int kSapitos = 17;

// It hovers, by default where the frog's tongue points in the first frame.
Insect& dangle(Match& match, const Sprite& kind, int slot, Vec2 offset = {150, 0},
               Heading heading = Heading::kRight) {
  auto& insect = match.room().create<Insect>(match.player<Frog>(slot).position + offset, heading);
  insect.sprite = &kind;
  // Without speed the insect stays where it is put, but it keeps its heading, which decides how a
  // rocket's hit turns out.
  insect.velocidad = 0;
  return insect;
}

// Adds up the whole group, so it does not matter which of the hurt sounds was played.
int groans(Match& match) {
  int heard = 0;
  for (const Sound* sound : kHurtSounds) heard += match.heard(*sound);
  return heard;
}

// However high an insect crosses, some frog of every room can reach it with its tongue.
TEST(Sapitos, EveryHeightThatInsectsCrossIsWithinReach) {
  for (int players = 2; players <= 6; ++players) {
    for (double height = 10; height <= 710; height += 10) {
      Match match(kSapitos, players);
      for (Insect& insect : match.room().all<Insect>()) insect.remove();
      const Frog* frog = &match.player<Frog>(1);
      for (const Frog& other : match.room().all<Frog>()) {
        // Picks the frog nearest in height; on a tie the one found first stays.
        if (std::abs(other.position.y - height) < std::abs(frog->position.y - height)) {
          frog = &other;
        }
      }
      const Vec2 target{frog->position.x, height};
      auto& insect = match.room().create<Insect>(target, Heading::kRight);
      insect.sprite = &spr_cohetesapo;  // the slimmest kind
      insect.velocidad = 0;
      const Angle towards = direction(frog->position, target);
      // The target is straight above or below the frog, so the tap has to wait until the pointer
      // comes round to it and the tongue is ready.
      ASSERT_TRUE(match.step_until(
          [&] { return abs(turn_between(frog->aim(), towards)) < 3_deg && frog->ready(); }, 600));
      const Ref caught = insect;
      match.tap(frog->slot().number);
      match.step(9);
      // An insect that is already gone counts as caught. That is tested first, since the reference
      // can be followed only while the insect exists.
      EXPECT_TRUE(!caught || caught->caught()) << players << " players, height " << height;
    }
  }
}

TEST(Sapitos, ATongueLeavesAlongThePointerForTenFramesAndReloadsInSixty) {
  for (const auto& [slot, aim] : {std::pair{1, 90_deg}, {2, -90_deg}}) {
    Match match(kSapitos, 2);
    const auto& frog = match.player<Frog>(slot);
    // In 18 frames the pointer makes a quarter turn, 5 degrees a frame, one way for slot 1 and the
    // other way for slot 2.
    match.step(18);
    match.hold(slot, 9);
    ASSERT_NE(frog.tongue(), nullptr);
    EXPECT_EQ(frog.tongue()->angle, aim);
    EXPECT_EQ(frog.sprite, &spr_jugador1j5_bocabier);
    match.step();
    EXPECT_EQ(frog.tongue(), nullptr);
    EXPECT_EQ(frog.sprite, &spr_jugador1j5_new_new);

    // With the ten frames before, this stops just short of the sixty, so the first tap does
    // nothing and the second one fires.
    match.step(47);
    match.tap(slot);
    EXPECT_EQ(match.heard(snd_lanzarj2), 1);
    match.tap(slot);
    EXPECT_EQ(match.heard(snd_lanzarj2), 2);
  }
}

TEST(Sapitos, ATongueCatchesOneFlyAndTheFourthWins) {
  Match match(kSapitos, 2);
  match.score(2) = 3;
  const Ref first = dangle(match, spr_mosca, 2);
  const Ref second = dangle(match, spr_mosca2, 2);
  match.hold(2, 6);
  EXPECT_FALSE(first);
  // Both flies hang in the same place, so the tongue reaches both and yet takes one. The score
  // goes from 3 to 4, which wins.
  EXPECT_FALSE(second->caught());
  EXPECT_EQ(match.heard(snd_eat), 1);
  EXPECT_EQ(match.count<Splash>(), 1);
  EXPECT_EQ(match.winner(), 2);

  const Angle frozen = match.player<Frog>(1).aim();
  match.tap(1);
  EXPECT_EQ(match.player<Frog>(1).tongue(), nullptr);
  EXPECT_EQ(match.player<Frog>(1).aim(), frozen);
  match.step(600);
  EXPECT_EQ(match.count<Insect>(), 1);  // the rest have flown out, and no more have come
}

TEST(Sapitos, ARocketClearsTheScoreAndStunsTheFrog) {
  for (const auto& [heading, splashes] : {std::pair{Heading::kRight, 0}, {Heading::kLeft, 1}}) {
    Match match(kSapitos, 2);
    const auto& frog = match.player<Frog>(1);
    match.score(1) = 3;
    dangle(match, spr_cohetesapo, 1, {150, 0}, heading);
    match.tap(1);
    ASSERT_TRUE(match.step_until([&] { return frog.stunned(); }));
    EXPECT_EQ(match.score(1), 0);
    EXPECT_EQ(match.count<SmokyExplosion>(), 1);
    EXPECT_EQ(match.count<Splash>(), splashes);

    match.step(177);
    // A rocket heading right brings a groan and no splash, one heading left a splash and no groan.
    EXPECT_EQ(groans(match), 1 - splashes);
    // This tap falls in the last frames of the stun and is lost; the next one works.
    match.tap(1);
    EXPECT_EQ(frog.tongue(), nullptr);
    match.tap(1);
    EXPECT_NE(frog.tongue(), nullptr);
  }
}

TEST(Sapitos, AFlyGoesToTheLastTongueThatTouchesIt) {
  for (const auto& [first, second] : {std::pair{1, 2}, {2, 1}}) {
    Match match(kSapitos, 2);
    // The second frog stands 20 further back and fires a frame later, so its tongue is the later
    // one to touch the fly. Running both orders shows that the slot number does not decide.
    match.player<Frog>(second).position = match.player<Frog>(first).position - Vec2{20, 0};
    dangle(match, spr_moscadiablo, first, {190, 0});
    match.down(first);
    match.step();
    match.hold(second, 10);
    EXPECT_EQ(match.score(first), 0);
    EXPECT_EQ(match.score(second), 1);
    EXPECT_EQ(match.heard(snd_eat), 1);
  }
}

TEST(Sapitos, InsectsComeInPairsAndLeaveWithoutASplash) {
  Match match(kSapitos, 2);
  match.step(5);
  ASSERT_EQ(match.count<Insect>(), 2);
  const Ref from_left = *match.room().oldest<Insect>();
  const Ref from_right = match.newest<Insect>();
  match.step(90);
  EXPECT_TRUE(kScreen.contains(from_left->position) && kScreen.contains(from_right->position));
  ASSERT_TRUE(match.step_until([&] { return !from_left && !from_right; }, 160));
  // Neither sound of a hit may come when insects simply fly out.
  EXPECT_EQ(match.heard(snd_crunch) + groans(match), 0);
}

}  // namespace
}  // namespace kandoria::sapitos
