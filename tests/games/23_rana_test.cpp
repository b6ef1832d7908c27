/*
 * Plays short matches of the frog game with simulated button presses and frame steps, then checks
 * where the frogs end up, what was heard and who won. A jump is made by writing a frog's angle,
 * holding the button for the crouch and stepping until the flight is over. Landing moves a frog to
 * its log's position, so positions are compared exactly. A frog that may drown is held through a
 * Ref, which turns false when it goes; the slot's new frog then has to be looked up again.
 */
#include "assets/23_rana.h"
#include "assets/effects.h"
#include "games/23_rana/frog.h"
#include "support/match.h"

namespace kandoria::rana {
namespace {

constexpr int kFrog = 23;
constexpr int kFullCrouch = 50;  // frames, even from the size at which a frog lands

// Crouches facing that way, and stops in the frame of the release.
void jump(Match& match, int slot, Angle towards, int crouch = kFullCrouch) {
  // The frog turns 2 degrees a frame until it crouches, so the angle is written right before the
  // button goes down.
  match.player<Frog>(slot).angle = towards;
  match.hold(slot, crouch);
}

Log& log_near(Match& match, Vec2 point) { return *match.room().nearest<Log>(point); }

TEST(Frog, SitsSilentlyOnItsLogAndBothStopTurningWhileItCrouches) {
  Match match(kFrog, 2);
  const auto& frog = match.player<Frog>(1);
  const Vec2 start = frog.position;
  const Log& log = log_near(match, start);
  // Worked out before stepping, because frog and log refer to the live objects. Twenty free frames
  // at 2 degrees each make 40, and the 50 crouched frames must add nothing.
  const Angle frog_angle = frog.angle - 40_deg;
  const Angle log_angle = log.angle - 40_deg;

  match.step(20);
  match.down(1);
  match.step(50);
  EXPECT_EQ(frog.position, start);
  EXPECT_NEAR(frog.angle.degrees, frog_angle.degrees, 0.01);
  EXPECT_NEAR(log.angle.degrees, log_angle.degrees, 0.01);
  EXPECT_NEAR(frog.scale.y, 0.7, kTolerance);
  EXPECT_EQ(match.heard(snd_ranita), 0);
  EXPECT_EQ(match.heard(snd_africa), 1);

  match.up(1);
  match.step();
  EXPECT_TRUE(frog.in_flight());
  EXPECT_FALSE(log.quieto);
}

TEST(Frog, AWellAimedJumpLandsOnceHoweverTheLogsLie) {
  for (int degrees = 0; degrees < 180; degrees += 5) {
    for (const Angle off : {-5_deg, 0_deg, 5_deg}) {
      Match match(kFrog, 2);
      const Ref frog = match.player<Frog>(1);
      const Log& next = log_near(match, frog->position + Vec2{110, -80});
      for (Log& log : match.room().all<Log>()) log.body().set_rotation(degrees);
      jump(match, 1, direction(frog->position, next.position) + off);
      match.step(50);
      ASSERT_TRUE(frog) << degrees;
      // Five degrees of error over a jump of about 136 units is some 12 units sideways, yet the
      // position matches exactly because landing centres the frog.
      EXPECT_EQ(frog->position, next.position) << degrees;
      EXPECT_EQ(match.heard(snd_ranita), 1) << degrees;
    }
  }
}

TEST(Frog, AHopComesDownOnTheSameLog) {
  Match match(kFrog, 2);
  const auto& frog = match.player<Frog>(1);
  const Vec2 start = frog.position;
  jump(match, 1, 0_deg, 7);
  match.step(30);
  EXPECT_EQ(frog.position, start);
  EXPECT_EQ(match.heard(snd_ranita), 1);
  EXPECT_EQ(frog.frame, 0);
}

TEST(Frog, DrownsAndStartsAgainExceptDuringTheFreeze) {
  for (const bool running : {true, false}) {
    Match match(kFrog, 2);
    const Ref frog = match.player<Frog>(1);
    const Vec2 start = frog->position;
    jump(match, 1, 180_deg);
    // Changed after the release, so both runs make the same jump and differ just in what follows
    // the drowning.
    match.state().juego = running;
    ASSERT_TRUE(match.step_until([&] { return !frog; }));
    EXPECT_EQ(match.heard(snd_splash), 1);
    EXPECT_EQ(match.count("obj_particulas"), 30);
    ASSERT_EQ(match.count<Frog>(), running ? 2 : 1);
    // With juego false no new frog takes the slot, so there is no frog 1 to look up below.
    if (!running) continue;
    EXPECT_EQ(match.player<Frog>(1).position, start);
    match.step(30);
    EXPECT_EQ(match.player<Frog>(1).position, start);
    EXPECT_EQ(match.heard(snd_ranita), 0);
  }
}

// The boxes decide: one that just touches its log's box is moved onto the log, one a unit off
// drowns.
TEST(Frog, AtRestJustTouchingALogLandsAndAUnitOffDrowns) {
  for (const double gap : {0.0, 1.0}) {
    Match match(kFrog, 2);
    const Ref frog = match.player<Frog>(1);
    Log& log = log_near(match, frog->position);
    match.step(10);
    log.quieto = true;
    log.body().set_rotation(0);
    // A frog's position is not its left edge, so the distance between them is added. If the log
    // ends at 200, the frog's position is 20 right of its edge and the gap is 1, it goes to 221
    // and its edge to 201.
    frog->position = {log.bounds().right + gap + (frog->position.x - frog->bounds().left),
                      log.position.y};
    ASSERT_EQ(log.bounds().right + gap, frog->bounds().left);
    match.step();
    if (gap == 0) {
      ASSERT_TRUE(frog);
      EXPECT_EQ(frog->position, log.position);
    } else {
      EXPECT_FALSE(frog);
      EXPECT_EQ(match.heard(snd_splash), 1);
    }
  }
}

TEST(Frog, TwoThatTouchBothStartAgainWithOneCroak) {
  Match match(kFrog, 2);
  const Ref first = match.player<Frog>(1);
  const Ref second = match.player<Frog>(2);
  const Vec2 start = second->position;
  second->position = first->position + Vec2{10, 0};
  match.step();
  EXPECT_FALSE(first || second);
  EXPECT_EQ(match.player<Frog>(2).position, start);
  EXPECT_EQ(match.heard(snd_ranita), 1);
  EXPECT_EQ(match.count("obj_particulas"), 0);
}

TEST(Frog, NoTwoLogsCanTouchAsTheyTurn) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kFrog, players);
    for (const Log& log : match.room().all<Log>()) {
      const Log* next =
          match.room().nearest<Log>(log.position, [&](const Log& other) { return &other != &log; });
      // A turning box reaches at most half its diagonal from its centre, so two equal logs whose
      // centres are more than one full diagonal apart cannot meet at any angles.
      EXPECT_GT(distance(log.position, next->position), Log::kSize.length()) << players;
    }
  }
}

TEST(Frog, EverySeatReachesTheJettyByARouteOfTheSameLength) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    std::vector<double> routes;
    for (const Slot slot : slots_in_play(players)) {
      Match match(kFrog, players);
      const Ref frog = match.player<Frog>(slot.number);
      double route = 0;
      // A heading just picks the log nearest to a point 138 units away; the jump then aims at that
      // log's real position, and the real distances are summed.
      for (const Angle heading : {36_deg, 0_deg, -42_deg, 10_deg, -42_deg, 10_deg, -42_deg}) {
        const Vec2 from = frog->position;
        const Vec2 to = log_near(match, from + polar(138, heading)).position;
        route += distance(from, to);
        jump(match, slot.number, direction(from, to));
        match.step(50);
        ASSERT_TRUE(frog) << players << " players, slot " << slot.number;
      }
      EXPECT_EQ(match.winner(), 0);
      jump(match, slot.number, 0_deg);
      match.step(50);
      EXPECT_EQ(match.winner(), slot.number);
      EXPECT_EQ(match.heard(snd_splash), 0);
      routes.push_back(route);
    }
    EXPECT_NEAR(std::ranges::min(routes), std::ranges::max(routes), 0.1) << players;
  }
}

}  // namespace
}  // namespace kandoria::rana
