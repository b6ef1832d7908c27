/*
 * Drives the menu with fingers and keys at exact frames and reads back the view, the tiles' frames
 * and the shared state. Input given between two steps is seen by the next one, so the order of
 * finger calls and steps decides what counts as a tap, a drag or a glide. Positions in the room
 * must have the view subtracted before they are touched.
 */
#include <set>

#include "assets/effects.h"
#include "assets/match_frame.h"
#include "match_frame/menu_decoration.h"
#include "match_frame/menu_tile.h"
#include "match_frame/random_pick.h"
#include "match_frame/room_table.h"
#include "match_frame/web_addresses.h"
#include "support/match.h"

namespace kandoria {
namespace {

// Being an App itself, the fixture gives each test a fresh app, one frame into the menu, and lets
// it call step, tap and state directly.
class Menu : public testing::Test, public App {
 protected:
  Menu() {
    run_to_menu();
    step();
  }

  template <class T>
  std::vector<int> frames_of() {
    std::vector<int> frames;
    for (const T& instance : room().all<T>()) frames.push_back(static_cast<int>(instance.frame));
    return frames;
  }

  Vec2 tile_of(int game_index) {
    // A screen position, good only until the view moves. The index is not checked, so it must be
    // that of an existing tile.
    return std::next(room().all<GameTile>().begin(), game_index)->position - room().view;
  }

  // Moves a finger evenly, and runs the frame that sees it lift.
  void stroke(Vec2 from, Vec2 by, int frames) {
    input().finger_down(0, from);
    // Each move is seen by the step after it, so the finger is down for frames + 1 steps before
    // the one that sees it lift. A stroke of 300 in 2 frames moves 150 twice.
    for (int i = 1; i <= frames; ++i) {
      step();
      input().finger_moved(0, from + by * i / frames);
    }
    step();
    input().finger_up(0);
    step();
  }

  bool in_menu() { return room().name() == room_menu; }
  double furthest_view() { return room().size.x - kScreen.width(); }
};

TEST_F(Menu, EveryTileLeadsToItsOwnGameOnEveryVisit) {
  state().jugadores = 3;
  for (int index = 0; index < SharedState::cantidadjuegos; ++index) {
    // Brings the tile on screen, held within the ends of the room. The tap below asks for the
    // tile's position again because the view has changed.
    room().view.x = std::clamp(tile_of(index).x - kScreen.centre().x, 0.0, furthest_view());
    tap(tile_of(index));
    ASSERT_EQ(room().name(), game_room(index, 3));
    EXPECT_EQ(state().juegoazar, index);
    tap(Key::kBack);
  }
}

TEST_F(Menu, OnlyAShortStillTouchIsATap) {
  // The rows sit close to the limits: 13 frames still count as a tap and 14 do not, 3 units of
  // drift are forgiven and 12 are not.
  const struct {
    Vec2 moved;
    int frames;
    bool is_tap;
  } touches[] = {
      {{0, 3}, 9, true},   {{}, 13, true},         {{}, 14, false},
      {{0, 12}, 9, false}, {{-100, 0}, 10, false},  // a swipe, which the tile follows
  };
  for (const auto& [moved, frames, is_tap] : touches) {
    stroke(tile_of(6), moved, frames);
    EXPECT_EQ(in_menu(), !is_tap) << moved.x << ", " << moved.y << " in " << frames;
    if (!in_menu()) tap(Key::kBack);
  }
}

TEST_F(Menu, TheRandomPickSpinsSettlesFadesAndEnters) {
  const Vec2 play_button = newest<PlayButton>().position;
  const std::vector<int> at_rest = frames_of<GameTile>();
  // The pick is the head of the shuffled list, read before the tap that uses it.
  const int picked = state().lista[0];
  tap(play_button);
  const std::int64_t release = engine().now();
  // Runs to a frame counted from the release, so the frames used by taps in between do not shift
  // the schedule. Targets must rise, or the step count turns negative.
  const auto run_to = [&](int frame) { step(static_cast<int>(release + frame - engine().now())); };
  EXPECT_EQ(heard(snd_play), 1);

  run_to(4);
  EXPECT_EQ(frames_of<GameTile>(), at_rest);
  run_to(5);
  EXPECT_NE(frames_of<GameTile>(), at_rest);

  tap(tile_of(0));       // ignored
  tap(kPlayerCountKey);  // obeyed
  // Once settled, every tile shows the picked game.
  const std::vector<int> settled(at_rest.size(), picked);
  run_to(100);
  EXPECT_NE(frames_of<GameTile>(), settled);
  run_to(101);
  EXPECT_EQ(frames_of<GameTile>(), settled);

  tap(play_button);  // out of reach by now
  run_to(189);
  EXPECT_EQ(newest<Fade>().alpha, 0);
  run_to(209);
  EXPECT_NEAR(newest<Fade>().alpha, 1, kTolerance);
  run_to(210);
  // The count began at 6 and the key pressed during the spin wrapped it to 2, so the room entered
  // follows the new count.
  EXPECT_EQ(room().name(), game_room(picked, 2));
}

TEST_F(Menu, RandomPicksShowEveryGameOnceAndThenShuffleAgain) {
  const auto round_of_picks = [&] {
    std::vector<int> picks;
    for (int i = 0; i < SharedState::cantidadjuegos; ++i) {
      tap(kPlayKey);
      tap(kPlayKey);  // ignored during the spin
      picks.push_back(state().juegoazar);
      tap(Key{' '});
    }
    // As many picks as there are games, with no repeats, means each game came once.
    EXPECT_EQ(std::set(picks.begin(), picks.end()).size(), picks.size());
    return picks;
  };
  EXPECT_NE(round_of_picks(), round_of_picks());
}

TEST_F(Menu, ThePlayerCountWrapsClearsTheWinsAndLowersTheFlags) {
  // A raised flag shows its slot's number as its frame and a lowered one shows 0, so with three
  // players 4, 5 and 6 turn to 0.
  EXPECT_EQ(frames_of<Flag>(), (std::vector{1, 4, 5, 6, 3, 2}));
  state().puntaje[Slot{2}] = 5;
  const auto& button = newest<PlayerCountButton>();
  for (const int players : {2, 3}) {
    tap(button.position);
    EXPECT_EQ(state().jugadores, players);
    EXPECT_EQ(button.frame, players - 2);
  }
  EXPECT_EQ(state().puntaje[Slot{2}], 0);
  EXPECT_EQ(frames_of<Flag>(), (std::vector{1, 0, 0, 0, 3, 2}));
}

TEST_F(Menu, TheSoundGoesOffQuietlyAndComesBackWithADrop) {
  const auto& button = newest<SoundButton>();
  tap(button.position);
  EXPECT_FALSE(state().sonido);
  EXPECT_EQ(button.frame, 1);
  tap(button.position);
  EXPECT_TRUE(state().sonido);
  EXPECT_EQ(recorder().sounds, (std::vector{snd_click.name, snd_gotita.name}));
}

TEST_F(Menu, NothingThatScrollsPassesUnderAFixedButton) {
  for (const KeyButton& button : room().all<KeyButton>()) {
    // y grows downwards, so this puts the promotion wholly above the button. Scrolling runs along
    // x alone, so one view position is enough.
    EXPECT_LT(newest<PromotionButton>().bounds().bottom, button.key_area().top);
    for (const GameTile& tile : room().all<GameTile>()) {
      EXPECT_LT(tile.bounds().bottom, button.key_area().top);
    }
  }
}

TEST_F(Menu, TheViewFollowsAFingerGlidesOnAndStopsDeadAtTheEnds) {
  const Instance& hint = *room().find_type("obj_button");
  input().finger_down(0, {900, 100});
  step(5);
  EXPECT_EQ(room().view.x, 0);
  input().finger_moved(0, {800, 100});
  step();
  // One frame after a move of 100 the view has followed by 66 only; after the lift it glides on to
  // 445.5.
  EXPECT_NEAR(room().view.x, 66, kTolerance);
  EXPECT_EQ(hint.frame, 0);
  input().finger_up(0);
  step(300);
  EXPECT_NEAR(room().view.x, 66 + 33 * 11.5, 0.01);
  EXPECT_EQ(hint.frame, 1);

  stroke({100, 100}, {300, 0}, 2);
  step(10);
  // Exactly 0, as the fling to the right would carry the view past the start. The hint stays
  // changed even back here.
  EXPECT_EQ(room().view.x, 0);
  EXPECT_EQ(hint.frame, 1);

  stroke({1200, 100}, {-1100, 0}, 2);
  step(60);
  EXPECT_EQ(room().view.x, furthest_view());
  tap(newest<PromotionButton>().position - room().view);
  EXPECT_EQ(recorder().last_address, kPromotionAddress);
}

TEST_F(Menu, TheFingerThatLeftAGameDoesNotMoveTheView) {
  play(7, 2);
  step();
  input().finger_down(0, {640, 32});
  // The finger stays down while the room changes. The view then ends 10 along, the length of the
  // finger's move in the menu.
  step(30);
  ASSERT_TRUE(in_menu());
  input().finger_moved(0, {630, 32});
  step(30);
  EXPECT_NEAR(room().view.x, 10, 0.01);
}

TEST_F(Menu, ADragThatEndsOnThePromotionOpensNothing) {
  room().view.x = furthest_view();
  const auto& promotion = newest<PromotionButton>();
  // Dragging right from the far end pulls the promotion along under the finger, so the lift
  // happens over it.
  stroke(promotion.position - room().view, {100, 0}, 30);
  EXPECT_TRUE(recorder().requests.empty());
  EXPECT_EQ(promotion.scale.x, 1);
}

}  // namespace
}  // namespace kandoria
