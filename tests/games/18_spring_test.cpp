#include "assets/18_spring.h"

#include <algorithm>

#include "assets/effects.h"
#include "effects/particles.h"
#include "games/18_spring/agent.h"
#include "match_frame/player_button.h"
#include "support/match.h"

namespace kandoria::spring {
namespace {

constexpr int kSpring = 18;
constexpr double kStartSpacing = 18;    // between neighbours in a row of starters
constexpr Vec2 kOverTheLava{280, 600};  // the first pool of the lower lane

void drop_on(Match& match, int slot, int value) {
  const auto* platform =
      match.room().find<Platform>([&](const Platform& any) { return any.puntaje == value; });
  match.player<Agent>(slot).position = platform->position - Vec2{0, 10};
  match.step(20);
}

// The fewest frames, squashing included, that the slot's agent needs from its start, or from as far
// from it as `moved`, to stand on the course, over every squash that lands there.
int frames_to_the_course(int players, int slot, Vec2 moved = {}) {
  int fewest = 1000;
  for (int frames_held = 5; frames_held <= 50; ++frames_held) {
    Match match(kSpring, players);
    auto& agent = match.player<Agent>(slot);
    agent.position += moved;
    match.hold(slot, frames_held);
    int flight = 1;
    while (flight < 200 && !(match.score(slot) == 1 && agent.standing())) {
      match.step();
      ++flight;
    }
    if (flight < 200) fewest = std::min(fewest, frames_held + flight);
  }
  return fewest;
}

// The highest that the top of the slot's agent gets, over every squash from its start, until it
// stands again or the lava takes it.
double highest_reach(int players, int slot) {
  double highest = kScreen.bottom;
  for (int frames_held = 1; frames_held <= 50; ++frames_held) {
    Match match(kSpring, players);
    const auto id = match.player<Agent>(slot).id();
    match.hold(slot, frames_held);
    for (int flight = 0; flight < 150; ++flight, match.step()) {
      const auto& agent = match.player<Agent>(slot);
      if (agent.id() != id || (flight > 2 && agent.standing())) break;
      highest = std::min(highest, agent.bounds().top);
    }
  }
  return highest;
}

// The starters run in two lanes, odd slots below and even ones above, each lane a row of at most
// three. The upper lane is the lower one moved straight up: an agent of the upper lane moved down
// to the lower one is as far from the course there. No hop from the lower lane reaches the upper
// one, whose pools are no deeper than its ledges.
TEST(Spring, TwoLanesAreCopiesOfEachOtherThatNoHopFromBelowReaches) {
  for (const int players : {2, 3, 4, 5, 6}) {
    Match match(kSpring, players);
    const double lower = match.player<Agent>(1).position.y;
    const double upper = match.player<Agent>(2).position.y;
    double upper_underside = 0;
    for (const Platform& platform : match.room().all<Platform>()) {
      if (platform.position.y < lower - 1) {
        upper_underside = std::max(upper_underside, platform.bounds().bottom);
      }
    }
    for (int slot = 1; slot <= players; ++slot) {
      const auto& agent = match.player<Agent>(slot);
      EXPECT_NEAR(agent.position.y, slot % 2 == 1 ? lower : upper, 1) << players << ", " << slot;
      if (slot > 2) {
        EXPECT_NEAR(agent.position.x - match.player<Agent>(slot - 2).position.x, kStartSpacing,
                    1e-9)
            << players << " players, slot " << slot;
      }
      if (slot % 2 == 1) {
        EXPECT_GT(highest_reach(players, slot), upper_underside + 2) << players << ", " << slot;
      } else {
        EXPECT_NEAR(frames_to_the_course(players, slot),
                    frames_to_the_course(players, slot, {0, lower - upper}), 2)
            << players << " players, slot " << slot;
      }
    }
  }
}

// The upper lane stands low enough that a strong hop from anywhere on any of its ledges keeps the
// figure's picture and its marker on the screen and clear of the half transparent menu button.
TEST(Spring, NoHopFromTheUpperLaneComesUnderTheMenuButtonOrOffTheScreen) {
  for (const int players : {2, 3, 4, 5, 6}) {
    Match course(kSpring, players);
    course.step();
    const auto& menu_button = course.newest<InGameMenuButton>();
    const Vec2 menu = menu_button.position;
    const double radius = menu_button.sprite_area().width() / 2;
    const double lower = course.player<Agent>(1).position.y;
    for (const Platform& platform : course.room().all<Platform>()) {
      if (platform.position.y > lower - 1) continue;
      const Rect ledge = platform.bounds();
      for (const double x : {ledge.left + 4, platform.position.x, ledge.right - 4}) {
        for (const int frames_held : {36, 40, 44, 47, 50}) {
          Match match(kSpring, players);
          auto& agent = match.player<Agent>(2);
          agent.position = {x, platform.position.y - 10};
          match.step(20);
          match.hold(2, frames_held);
          for (int flight = 0; flight < 120; ++flight, match.step()) {
            const auto& now = match.player<Agent>(2);
            const Rect picture = now.sprite->bounds.moved(now.position);
            const Rect marker = now.marker_bounds();
            for (const Rect& drawn : {picture, marker}) {
              ASSERT_GT(distance(drawn, menu), radius)
                  << players << " players, from " << x << ", held " << frames_held;
              ASSERT_GE(drawn.top, kScreen.top)
                  << players << " players, from " << x << ", held " << frames_held;
            }
          }
        }
      }
    }
  }
}

TEST(Spring, TheJumpGrowsWithTheSquashUpToHalfHeight) {
  struct Case {
    int slot;
    int frames_held;
    double height;
    const Sound* sound;
  };
  for (const auto& [slot, frames_held, height, sound] :
       {Case{1, 10, 0.9, &snd_saltoj2}, {2, 50, 0.5, &snd_saltarj3}, {3, 90, 0.5, &snd_saltoj2}}) {
    Match match(kSpring, 3);
    const auto& agent = match.player<Agent>(slot);
    match.down(slot);
    match.step(frames_held);
    EXPECT_NEAR(agent.scale.y, height, 1e-9);
    EXPECT_LT(agent.depth, match.player<Agent>(slot % 3 + 1).depth);

    match.up(slot);
    match.step();
    const Vec2 impulse =
        (agent.velocity - match.room().physics().gravity) * agent.body().spec().mass;
    EXPECT_NEAR(impulse.x, 0.35 * (1 - height), 1e-4);
    EXPECT_NEAR(impulse.y, -0.8 * (1 - height), 1e-4);
    EXPECT_EQ(agent.sprite, &Slot{slot}.sprite(kRisingSprites));
    EXPECT_EQ(agent.scale.y, 1);
    EXPECT_EQ(match.heard(*sound), 1);
  }
}

TEST(Spring, AnAgentStopsWhereItLandsWithOneLandingSound) {
  Match match(kSpring, 2);
  const auto& agent = match.player<Agent>(1);
  match.hold(1, 20);
  match.step(3);
  ASSERT_TRUE(match.step_until([&] { return agent.standing(); }));
  const double touched_down = agent.position.x;
  match.step(30);
  EXPECT_NEAR(agent.position.x, touched_down, 4);
  EXPECT_EQ(agent.sprite, &spr_agente_spring);
  EXPECT_EQ(match.heard(snd_paramotor), 1);
}

TEST(Spring, OnlyTheGroundSquashesButASquashJumpsFromTheAir) {
  Match match(kSpring, 2);
  match.down(1);
  match.step(30);
  match.player<Agent>(1).position = match.player<Agent>(2).position = {560, 200};
  match.hold(2, 5);
  EXPECT_EQ(match.heard(snd_saltarj3), 0);
  EXPECT_EQ(match.player<Agent>(2).sprite, &spr_ag_spr_cae2);

  match.up(1);
  match.step();
  EXPECT_LT(match.player<Agent>(1).velocity.y, 0);
}

TEST(Spring, TheScoreFollowsTheLastPlatformAndTheLavaStartsOver) {
  Match match(kSpring, 2);
  const Vec2 start = match.player<Agent>(2).position;
  drop_on(match, 1, 1);
  drop_on(match, 2, 3);
  EXPECT_EQ(match.score(2), 3);
  drop_on(match, 2, 2);
  EXPECT_EQ(match.score(2), 2);

  for (const int falls : {1, 2}) {
    match.player<Agent>(2).position = kOverTheLava;
    ASSERT_TRUE(match.step_until([&] { return match.heard(snd_muertej8) == falls; }));
    EXPECT_EQ(match.player<Agent>(2).position, start);
    EXPECT_EQ(match.state().puntajeparcial, PerSlot<int>{{1}});
  }
  EXPECT_EQ(match.count<Agent>(), 2);
  EXPECT_GT(match.count<Ember>(), 0);
}

TEST(Spring, FromTheVeryEdgeOfEachPlatformSomeSquashLeadsOn) {
  for (const int players : {2, 6}) {
    Match course(kSpring, players);
    for (const Platform& platform : course.room().all<Platform>()) {
      const Vec2 edge{platform.bounds().right + 16, platform.position.y};
      int good_squashes = 0;
      for (int frames = 10; frames <= 50; ++frames) {
        Match match(kSpring, players);
        match.player<Agent>(1).position = edge;
        match.hold(1, frames);
        match.step(120);
        if (match.player<Agent>(1).position.x > edge.x + 40) ++good_squashes;
      }
      EXPECT_GE(good_squashes, 5) << players << " players, " << edge.x << ", " << edge.y;
    }
  }
}

TEST(Spring, SquashingFullyEveryTimeWinsFromNoStart) {
  for (const int players : {2, 3, 4, 5, 6}) {
    for (int slot = 1; slot <= players; ++slot) {
      Match match(kSpring, players);
      const auto standing_still = [&] {
        const auto& agent = match.player<Agent>(slot);  // the lava makes it anew
        return agent.standing() && agent.speed() == 0;
      };
      for (int jump = 0; jump < 8; ++jump) {
        ASSERT_TRUE(match.step_until(standing_still)) << players << " players, slot " << slot;
        match.hold(slot, 50);
      }
      match.step(150);
      EXPECT_EQ(match.winner(), 0) << players << " players, slot " << slot;
    }
  }
}

TEST(Spring, AJumpOverTheDoorDropsOntoItAndFreezesTheOthers) {
  Match match(kSpring, 2);
  auto& agent = match.player<Agent>(2);
  agent.position = match.newest<ExitDoor>().position - Vec2{40, 160};
  agent.velocity = {5, -6};
  ASSERT_TRUE(match.step_until([&] { return match.winner() == 2; }));
  EXPECT_EQ(match.score(2), 5);

  match.hold(1, 20);
  EXPECT_EQ(match.player<Agent>(1).velocity, Vec2{});
  EXPECT_EQ(match.player<Agent>(1).animation_speed, 0);
}

}  // namespace
}  // namespace kandoria::spring
