// Random input, to be run under the sanitizers. KANDORIA_MONKEY_FRAMES makes a soak test of it.

#include <cstdlib>

#include "match_frame/room_table.h"
#include "runtime/storage.h"
#include "support/match.h"

namespace kandoria {
namespace {

// Fails on the first instance whose place or angle is no longer a finite number, naming its type
// and the room.
testing::AssertionResult everything_is_somewhere(App& app) {
  for (const Instance& instance : app.room().all<Instance>()) {
    // One test covers all three values, since a NaN or an infinity in any of them keeps the sum
    // from being finite.
    if (!std::isfinite(instance.position.x + instance.position.y + instance.angle.degrees)) {
      return testing::AssertionFailure() << instance.type() << " in " << app.room().name();
    }
  }
  return testing::AssertionSuccess();
}

// Looks at the key first, so random calls make presses and releases take turns.
void flip(Input& input, Key key) {
  if (input.held(key)) {
    input.key_up(key);
  } else {
    input.key_down(key);
  }
}

// Each player has a pace of their own, from drumming to long holds.
void press_buttons_at_random(App& app, Random& random, int frames) {
  // The pace is the average number of frames between flips: at 10, a key stays down for about ten
  // frames, then up for about ten. Keys still down at the end stay down for the caller's next
  // steps.
  PerSlot<int> pace;
  for (const Slot slot : kSlots) pace[slot] = random.pick({3, 10, 30, 60});
  for (int i = 0; i < frames; ++i) {
    for (const Slot slot : kSlots) {
      if (random.one_in(pace[slot])) flip(app.input(), slot.key());
    }
    app.step();
  }
}

class MonkeyInGame : public testing::TestWithParam<int> {};

TEST_P(MonkeyInGame, PlaysEachRoomThroughTheFreezeAndLeavesByEveryWay) {
  const int game = GetParam();
  // Games count from 1 but game_room() takes an index from 0, so game 3 is itself the index of the
  // fourth game. The remainder sends the last game round to index 0.
  const int next_index = game % SharedState::cantidadjuegos;
  // Seeded with the game's number, so a failure comes back on the next run.
  Random random(game);
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    const std::pair<Vec2, std::string> exits[]{{{448, 576}, game_room(game - 1, players)},
                                               {{832, 576}, game_room(next_index, players)},
                                               {{640, 576}, std::string(room_menu)},
                                               {{640, 32}, std::string(room_menu)}};
    Match match(game, players, {.seed = random.bits()});
    for (const auto& [button, leads_to] : exits) {
      // One app serves all four exits, so each match also starts on what the last one left behind.
      match.play(game, players);
      press_buttons_at_random(match, random, random.whole(1, 900));
      // The match is cut short at a random moment for a random winner, and the presses go on
      // through the 150 frames after it.
      match.score(random.whole(1, players)) = kWinningScore;
      press_buttons_at_random(match, random, 150);
      ASSERT_FALSE(match.state().juego) << match.room().name();
      ASSERT_TRUE(everything_is_somewhere(match));

      match.tap(button);
      ASSERT_EQ(match.room().name(), leads_to);
      press_buttons_at_random(match, random, 20);
      ASSERT_TRUE(match.state().juego) << match.room().name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Games, MonkeyInGame, testing::Range(1, SharedState::cantidadjuegos + 1),
                         [](const auto& game) { return game_room(game.param - 1, kMinPlayers); });

// Down, move and up are rolled apart, so a finger may move or lift without having landed, land
// twice, or touch up to 20 units outside the screen.
void fumble(Input& input, Random& random) {
  const FingerId finger = random.whole(0, 7);
  const Vec2 point = random.point_in(kScreen.grown(20));
  if (random.one_in(6)) input.finger_down(finger, point);
  if (random.one_in(6)) input.finger_moved(finger, point);
  if (random.one_in(4)) input.finger_up(finger);
  if (random.one_in(4)) flip(input, static_cast<Key>(random.whole(112, 121)));
  // N stands three times among the eleven characters, so it is picked three times as often as any
  // other.
  if (random.one_in(300))
    flip(input, static_cast<Key>(random.pick(std::string_view("WXYARNNNL \b"))));
  if (random.one_in(2000)) input.lift_everything();
}

class MonkeyFromFirstRoom : public testing::TestWithParam<int> {};

// The five starts share one store, so each begins with what the earlier ones saved.
TEST_P(MonkeyFromFirstRoom, FumblesThroughTheApp) {
  const char* const asked = std::getenv("KANDORIA_MONKEY_FRAMES");
  // The frames are split among the starts: 20000 give each of them 4000.
  const int frames = asked != nullptr ? std::stoi(asked) : 20'000;
  Random random(GetParam());
  MemoryStorage files;
  constexpr int kStarts = 5;  // enough to meet the rating request
  for (int start = 0; start < kStarts; ++start) {
    // Braces evaluate their contents from left to right, so the same seed draws the same setup
    // with every compiler.
    App app({.seed = random.bits(),
             .storage = &files,
             .platform = random.pick({Platform::kDesktop, Platform::kAndroid}),
             .language = random.pick({"en", "es"})});
    for (int i = 0; i < frames / kStarts; ++i) {
      fumble(app.input(), random);
      // Until the menu is reached, random input alone has to find the way through the first rooms.
      if (app.menu_reached() && random.one_in(1500)) {
        app.play(random.whole(1, SharedState::cantidadjuegos),
                 random.whole(kMinPlayers, kMaxPlayers));
      }
      app.step();
      // Emptied every frame, or the record would grow for the length of a soak test.
      app.recorder().clear();
      ASSERT_TRUE(everything_is_somewhere(app));
    }
    EXPECT_TRUE(app.menu_reached());
    app.engine().suspend();
  }
}

// Range leaves out its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyFromFirstRoom, testing::Range(1, 9));

}  // namespace
}  // namespace kandoria
