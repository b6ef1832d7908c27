#include "match_frame/room_table.h"
#include "support/match.h"

namespace kandoria {
namespace {

class EveryGame : public testing::TestWithParam<int> {};

TEST_P(EveryGame, PilotsPlayEachRoomToAWinner) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    Match match(GetParam(), players);
    match.set_pilots(kSlots);
    EXPECT_TRUE(match.step_until([&] { return match.winner() != 0; }, playtest::kLongestMatch))
        << match.room().name();
    EXPECT_LE(match.winner(), players);
    match.step(200);  // they play on through the freeze
  }
}

// As after the test key N, which keeps the player count: a room may hold fewer figures.
TEST_P(EveryGame, PilotsLeaveTheSeatsWithoutAFigureAlone) {
  Match match(GetParam(), kMinPlayers);
  match.state().jugadores = kMaxPlayers;
  match.set_pilots(kSlots);
  for (int frame = 0; frame < 1200; ++frame) {
    match.step();
    for (const Slot slot : kSlots) {
      if (slot.number > kMinPlayers) {
        ASSERT_FALSE(match.input().held(slot.key())) << slot.number;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGame, testing::Range(1, SharedState::cantidadjuegos + 1),
                         [](const auto& game) { return game_room(game.param - 1, kMinPlayers); });

}  // namespace
}  // namespace kandoria
