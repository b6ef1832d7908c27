#include "match_frame/room_table.h"
#include "runtime/frame_rate.h"
#include "support/match.h"

namespace kandoria {
namespace {

// Most pairs need under a minute. The warriors with most cover between them usually need two.
constexpr int kLongestDuel = 5 * 60 * kFramesPerSecond;

// With all the others gone, and the victim doing nothing.
bool can_knock_out(int game_number, int players, Slot attacker, Slot victim) {
  Match match(game_number, players);
  for (Player& player : match.room().all<Player>()) {
    if (player.slot() != attacker && player.slot() != victim) player.remove();
  }
  match.set_pilots({&attacker, 1});
  const auto victim_is_out = [&] {
    match.score(attacker.number) = 0;  // its own mishaps are not the question
    return match.knocked_out(victim.number);
  };
  return match.step_until(victim_is_out, kLongestDuel);
}

// Nobody in these games can leave its place, so the room alone decides who can reach whom.
class ThrowingGame : public testing::TestWithParam<int> {};

TEST_P(ThrowingGame, EverySeatCanKnockOutEveryOther) {
  for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
    for (const Slot attacker : slots_in_play(players)) {
      for (const Slot victim : slots_in_play(players)) {
        EXPECT_TRUE(victim == attacker || can_knock_out(GetParam(), players, attacker, victim))
            << attacker.number << " against " << victim.number << " of " << players;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Games, ThrowingGame, testing::Values(5, 10, 11, 12),
                         [](const auto& game) { return game_room(game.param - 1, kMinPlayers); });

}  // namespace
}  // namespace kandoria
