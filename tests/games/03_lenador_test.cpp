#include "assets/03_lenador.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "games/03_lenador/circling_cloud.h"
#include "games/03_lenador/dead_lumberjack.h"
#include "games/03_lenador/log.h"
#include "games/03_lenador/lumberjack.h"
#include "support/match.h"

namespace kandoria::lenador {
namespace {

constexpr int kLenador = 3;

// Lets the first log on the left roll off the ramp, and clears the room of the ramp and other logs.
Ref<Log> first_log_on_left(Match& match) {
  const double foot_of_ramp = match.newest<Ramp>().bounds().left;
  const auto off_ramp = [&](const Log& log) { return log.position.x < foot_of_ramp; };
  EXPECT_TRUE(match.step_until([&] {
    for (Log& log : match.room().all<Log>()) {
      if (log.position.x > kScreen.centre().x) log.remove();
    }
    return match.room().find<Log>(off_ramp) != nullptr;
  }));
  match.newest<Ramp>().remove();
  for (Log& log : match.room().all<Log>()) {
    if (!off_ramp(log)) log.remove();
  }
  return match.newest<Log>();
}

TEST(Lumberjack, JumpsStraightUpAndOnlyFromTheGround) {
  Match match(kLenador, 2);
  const auto& lumberjack = match.player<Lumberjack>(1);
  match.step(3);
  const Vec2 start = lumberjack.position;

  match.tap(1);
  match.step(16);
  match.tap(1);
  EXPECT_EQ(match.heard(snd_saltarj3), 1);
  EXPECT_LT(lumberjack.position.y, start.y - 80);
  EXPECT_GE(lumberjack.frame, 2);

  match.step(30);
  EXPECT_LT(distance(lumberjack.position, start), 1);
  EXPECT_LT(lumberjack.frame, 1);
  match.tap(1);
  EXPECT_EQ(match.heard(snd_saltarj3), 2);
}

TEST(Lumberjack, ALogCostsOnePointAndBreaksIntoChips) {
  Match match(kLenador, 2);
  const Ref log = first_log_on_left(match);
  ASSERT_TRUE(match.step_until([&] { return !log; }));
  EXPECT_EQ(match.count<Particle>(), 30);
  match.step(10);
  EXPECT_EQ(match.score(1), -1);
  EXPECT_EQ(match.heard(snd_tocoj3), 1);
  EXPECT_EQ(match.heard(snd_click), 1);
}

TEST(Lumberjack, TimedJumpsLetALogPassEverySeatAndLeaveTheRoom) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    Match match(kLenador, 6, {.seed = seed});
    const Ref log = first_log_on_left(match);
    for (int frame = 0; frame < 200 && log; ++frame) {
      for (const int slot : {1, 4, 5}) {
        const double gap = match.player<Lumberjack>(slot).position.x - log->position.x;
        if (gap / log->velocity.x < 19) match.down(slot);
      }
      match.step();
    }
    EXPECT_FALSE(log) << seed;
    EXPECT_EQ(match.state().puntajeparcial, PerSlot<int>{}) << seed;
  }
}

TEST(Lumberjack, TheLastOneWinsOnlyOnceTheDeadBodyHasLeft) {
  Match match(kLenador, 2);
  match.step(95);
  ASSERT_GT(match.count<Log>(), 0);
  match.score(1) = -4;
  match.step();
  EXPECT_TRUE(match.knocked_out(1));
  EXPECT_EQ(match.count<Log>(), 0);

  ASSERT_TRUE(match.step_until([&] { return match.count<DeadLumberjack>() == 0; }));
  EXPECT_EQ(match.score(2), 0);
  match.step(2);
  EXPECT_EQ(match.winner(), 2);
}

TEST(Lumberjack, ATieGoesToTheOneRemovedLastOnceAllBodiesHaveLeft) {
  Match match(kLenador, 3);
  match.step(10);
  match.tap(1);  // its body starts higher, and is the last to leave
  match.step(15);
  match.state().puntajeparcial = {{-4, -4, -4}};
  match.step();
  ASSERT_EQ(match.count<DeadLumberjack>(), 3);
  const Ref last_to_leave = *match.room().oldest<DeadLumberjack>();
  EXPECT_EQ(match.newest<DeadLumberjack>().scale.x, -1);

  ASSERT_TRUE(match.step_until([&] { return match.winner() != 0; }));
  EXPECT_EQ(match.winner(), 3);
  EXPECT_FALSE(last_to_leave);
}

TEST(Lumberjack, TheFreezeStopsLogsInMidAirAndDropsNoMore) {
  Match match(kLenador, 2);
  ASSERT_TRUE(match.step_until([&] { return match.count<Log>() > 0; }));
  match.score(2) = 4;
  match.step(2);
  const auto& log = match.newest<Log>();
  const Vec2 stopped_at = log.position;
  match.step(200);
  match.tap(1);
  EXPECT_EQ(&match.newest<Log>(), &log);
  EXPECT_EQ(log.position, stopped_at);
  EXPECT_EQ(match.heard(snd_saltarj3), 0);
}

TEST(Lumberjack, ACloudFarPastTheEdgeIsReplacedUpwind) {
  for (const Wind* wind : {&obj_nube1, &obj_nube2}) {
    Match match(kLenador, 2);
    const Ref cloud = match.room().create<CirclingCloud>({wind->gone_at, 0}, *wind, spr_nube1);
    match.step();
    EXPECT_FALSE(cloud);
    const auto& successor = match.newest<CirclingCloud>();
    EXPECT_EQ(successor.type(), wind->type);
    EXPECT_NEAR(successor.position.x, wind->gone_at - wind->way * 2250, 251);
  }
}

}  // namespace
}  // namespace kandoria::lenador
