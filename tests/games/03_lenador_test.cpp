/*
 * Checks game 3, where logs leave the ramps of the mills and lumberjacks jump over them. Some
 * tests let the game drop its own logs, others create logs at chosen places and speeds, and
 * several repeat for every number of players because the layout of the room depends on it. Scores
 * are often written directly to bring on a knock-out or the freeze, and take effect in the frames
 * stepped afterwards. Objects that may vanish during a test are held by Ref, which turns false
 * once they are removed.
 */
#include <algorithm>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include "assets/03_lenador.h"
#include "assets/effects.h"
#include "bake/art.h"
#include "effects/particles.h"
#include "effects/prop.h"
#include "effects/solids.h"
#include "games/03_lenador/circling_cloud.h"
#include "games/03_lenador/dead_lumberjack.h"
#include "games/03_lenador/log.h"
#include "games/03_lenador/lumberjack.h"
#include "match_frame/player_button.h"
#include "support/match.h"

namespace kandoria::lenador {
namespace {

constexpr int kLenador = 3;
constexpr double kRadius = 22;  // of a log

// Lets the first log on the left roll off the ramp, and clears the room of the ramp and other logs.
Ref<Log> first_log_on_left(Match& match) {
  // The bounds are copied because the ramp is removed further down while off_ramp still needs
  // them.
  const Rect ramp = match.newest<Ramp>().bounds();
  const auto off_ramp = [&](const Log& log) {
    // Being left of the ramp is not enough: a log still more than one ramp height above its top
    // does not count yet.
    return log.position.x < ramp.left && log.position.y > ramp.top - ramp.height();
  };
  EXPECT_TRUE(match.step_until([&] {
    // The condition also acts: in each frame it removes the logs right of the centre before it
    // looks for one that has rolled off.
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
  // Sixteen frames after the first tap he is over 80 units up, so the second tap must be ignored
  // and the jump sound stay at one.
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
  // The chips are counted in the frame in which the log goes; the ten frames after it show that
  // the hit is neither scored nor heard twice.
  EXPECT_EQ(match.count<Particle>(), 30);
  match.step(10);
  EXPECT_EQ(match.score(1), -1);
  EXPECT_EQ(match.heard(snd_tocoj3), 1);
  EXPECT_EQ(match.heard(snd_click), 1);
}

// The side that its logs come from: that of the mill it stands by.
double ahead_of(Match& match, const Lumberjack& lumberjack) {
  // Positive when the nearest ramp is to the right, negative when it is to the left; callers use
  // only the sign. The result of the search is dereferenced, so a ramp must still be in the room.
  return match.room().nearest<Ramp>(lumberjack.position)->position.x - lumberjack.position.x;
}

TEST(Lumberjack, EachMeetsTheLogsOfItsOwnSideAloneAndTimedJumpsClearThemAll) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kLenador, players);
    // Logs come and go during the run, so they are followed by id and not by reference.
    std::map<std::int64_t, std::set<int>> met;  // by each log, the slots it reached
    std::map<std::int64_t, double> was_at;
    for (int frame = 0; frame < 2400; ++frame) {
      for (const Lumberjack& lumberjack : match.room().all<Lumberjack>()) {
        const double ahead = ahead_of(match, lumberjack);
        const bool coming = match.room().find<Log>([&](const Log& log) {
          const double gap = lumberjack.position.x - log.position.x;
          // The log must be on the mill's side, moving towards the lumberjack and less than 19
          // frames away. With the mill to the right, a lumberjack at 400 and a log at 500 moving
          // at -6, the gap is -100 and the log is 16.7 frames off, so he jumps. The second test
          // also rules out a speed of zero before the division.
          return gap * ahead < 0 && gap * log.velocity.x > 0 && gap / log.velocity.x < 19;
        });
        // The button is let go whenever no log is close, so that the next log brings a new press.
        coming ? match.down(lumberjack.slot().number) : match.up(lumberjack.slot().number);
      }
      match.step();
      for (const Log& log : match.room().all<Log>()) {
        if (const auto before = was_at.find(log.id()); before != was_at.end()) {
          for (const Lumberjack& lumberjack : match.room().all<Lumberjack>()) {
            const double x = lumberjack.position.x;
            // The offsets before and after the frame differ in sign when the log has passed the
            // lumberjack's x, at whatever height. With him at 400, a move from 404 to 398 gives 4
            // times -2. A log exactly level gives 0 and may count in two frames, but the set keeps
            // the slot once.
            if ((before->second - x) * (log.position.x - x) <= 0) {
              met[log.id()].insert(lumberjack.slot().number);
            }
          }
        }
        // Stored after the comparison, so that the next frame finds this frame's place as the old
        // one.
        was_at[log.id()] = log.position.x;
      }
    }
    EXPECT_EQ(match.state().puntajeparcial, PerSlot<int>{}) << players;
    std::map<int, int> logs_of;
    for (const auto& [log, slots] : met) {
      EXPECT_EQ(slots.size(), 1U) << players;
      for (const int slot : slots) ++logs_of[slot];
    }
    for (const Slot slot : slots_in_play(players)) {
      // Without this minimum, a room where no logs arrived would pass the checks above.
      EXPECT_GE(logs_of[slot.number], 12) << players << " players, slot " << slot.number;
    }
  }
}

// Logs pass through each other, so only the room can keep one lumberjack's logs from another.
TEST(Lumberjack, ALogOffTheEndOfADeckDropsIntoTheLakeWhereTheNextDeckIsClose) {
  constexpr struct {
    int from;
    int to;
  } kNeighbours[] = {{5, 4}, {4, 5}, {3, 6}, {6, 3}};
  for (const auto [from, to] : kNeighbours) {
    for (const double speed : {4.0, 5.5, 7.0}) {
      Match match(kLenador, 6);
      auto& passed = match.player<Lumberjack>(from);
      // The log goes on away from the mill. This must be worked out before the ramps are removed,
      // since ahead_of needs one.
      const double away = ahead_of(match, passed) > 0 ? -1 : 1;
      ASSERT_EQ(away, match.player<Lumberjack>(to).position.x > passed.position.x ? 1 : -1);
      for (Ramp& ramp : match.room().all<Ramp>()) ramp.remove();
      // It rolls from where the lumberjack it has passed stood.
      const Vec2 on_the_deck{passed.position.x, passed.position.y + Lumberjack::kSoles - kRadius};
      passed.remove();
      const Ref log = match.room().create<Log>(on_the_deck);
      log->velocity = {away * speed, 0};
      // The spin matches rolling without slipping, in degrees: at speed 5.5 and radius 22 it is
      // 0.25 radians, about 14.3 degrees, a frame.
      log->body().set_spin(away * speed / kRadius * 180 / std::numbers::pi);
      EXPECT_TRUE(match.step_until([&] { return !log; }, 300)) << from << " at " << speed;
      // The log is gone by now, and an unchanged score shows that it did not end by hitting the
      // neighbour.
      EXPECT_EQ(match.score(to), 0) << from << " at " << speed;
    }
  }
}

TEST(Lumberjack, TheLastOneWinsOnlyOnceTheDeadBodyHasLeft) {
  Match match(kLenador, 2);
  match.step(95);
  // Logs must be present here, or finding none after the knock-out would prove nothing.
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
  Match match(kLenador, 6);
  match.step(10);
  match.tap(1);  // its body starts higher, and is the last to leave
  match.step(15);
  match.state().puntajeparcial = {{-4, -4, -4, -4, -4, -4}};
  match.step();
  ASSERT_EQ(match.count<DeadLumberjack>(), 6);
  const Ref last_to_leave = *match.room().oldest<DeadLumberjack>();

  ASSERT_TRUE(match.step_until([&] { return match.winner() != 0; }));
  // Slot 6 wins although slot 1's body is the last to leave: the order in which the lumberjacks
  // were removed decides, and the bodies only delay the result.
  EXPECT_EQ(match.winner(), 6);
  EXPECT_FALSE(last_to_leave);
}

// Every room mirrors some lumberjacks, of various slots, to face their mill.
TEST(Lumberjack, AKnockedOutLumberjacksBodyFacesTheWayItDid) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kLenador, players);
    match.step();
    std::map<int, double> facings;
    for (const Slot slot : slots_in_play(players)) {
      facings[slot.number] = match.player<Lumberjack>(slot.number).scale.x;
      match.score(slot.number) = -4;
    }
    match.step();
    std::map<int, double> bodies;
    for (const DeadLumberjack& body : match.room().all<DeadLumberjack>()) {
      for (const Slot slot : slots_in_play(players)) {
        // A body is matched to its slot by the address of its sprite.
        if (body.sprite == &slot.sprite(kLumberjackSprites)) bodies[slot.number] = body.scale.x;
      }
    }
    // Comparing whole maps also fails when a slot has no body.
    EXPECT_EQ(bodies, facings) << players << " players";
  }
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
  // The same object is still the newest log, so none has dropped in the 200 frames.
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
    // The successor starts 2250 units back against the wind's way, give or take 251.
    EXPECT_NEAR(successor.position.x, wind->gone_at - wind->way * 2250, 251);
  }
}

// Logs drop at the top of the room, beside a mill's mast, and the middle mill stands under the
// menu button: none may fall behind it.
TEST(Lumberjack, NoLogFallsBehindTheMenuButton) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kLenador, players);
    match.step();
    const auto& menu_button = match.newest<InGameMenuButton>();
    const Vec2 menu = menu_button.position;
    // Half of both widths added together: centres further apart than this keep the log clear of
    // the button, taking both as circles.
    const double apart = (menu_button.sprite_area().width() + spr_troncoj3.bounds.width()) / 2;
    for (const Ramp& ramp : match.room().all<Ramp>()) {
      for (const double side : {-1.0, 1.0}) {
        // Logs are placed on both sides of every ramp at both ends of the drop range and at two
        // offsets between, so the result does not hang on random drops.
        for (const double offset : {kDropOffset.low, 60.0, 75.0, kDropOffset.high}) {
          match.room().create<Log>({ramp.position.x + side * offset, 0});
        }
      }
    }
    for (int frame = 0; frame < 60; ++frame) {
      match.step();
      for (const Log& log : match.room().all<Log>()) {
        ASSERT_GT(distance(log.position, menu), apart)
            << players << " players, a log at " << log.position.x;
      }
    }
  }
}

// The middle mill stands under the menu button, which is half transparent: no solid of a mill, nor
// any part of its tower's picture, may lie under it.
TEST(Lumberjack, NoMillStandsUnderTheMenuButton) {
  const bake::Art art = bake::draw_folder(KANDORIA_ASSETS "/03_lenador");
  const auto tower = std::ranges::find(art.sprites, "spr_torre", &bake::SpriteArt::name);
  ASSERT_NE(tower, art.sprites.end());
  const bake::Picture& picture = tower->frames.at(0);
  const double unit = 1.0 / bake::kPixelsPerUnit;
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(kLenador, players);
    match.step();
    const Rect menu = match.newest<InGameMenuButton>().sprite_area();
    for (const Wall& wall : match.room().all<Wall>()) {
      EXPECT_FALSE(wall.bounds().overlaps(menu))
          << players << " players, a wall at " << wall.bounds().left;
    }
    for (const Prop& prop : match.room().all<Prop>()) {
      if (prop.sprite != &spr_torre) continue;
      int hidden = 0;
      for (int y = 0; y < picture.image.height(); ++y) {
        for (int x = 0; x < picture.image.width(); ++x) {
          // Maps the centre of a picture's pixel, hence the halves, to its place in the room.
          const Vec2 at = prop.position + picture.area.corner() + Vec2{x + 0.5, y + 0.5} * unit;
          // Fully transparent pixels may lie under the button; a faint one already counts.
          if (picture.image.at(x, y).a > 0 && menu.contains(at)) ++hidden;
        }
      }
      EXPECT_EQ(hidden, 0) << players << " players, the mill at " << prop.position.x;
    }
  }
}

}  // namespace
}  // namespace kandoria::lenador
