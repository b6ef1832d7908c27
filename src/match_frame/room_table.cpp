/*
 * Builds a room's name from a game's index and the player count, and sends the engine there.
 */
#include "match_frame/room_table.h"

#include <array>

#include "state/shared_state.h"

namespace kandoria {
namespace {

#define KANDORIA_GAME_NAME(number, name) #name,
constexpr std::array<const char*, SharedState::cantidadjuegos> kGameNames{
    KANDORIA_GAMES(KANDORIA_GAME_NAME)};
#undef KANDORIA_GAME_NAME

}  // namespace

// Both at() calls throw on a bad index. The smallest player count adds no suffix, so only larger
// counts end in a digit.
std::string game_room(int game_index, int players) {
  return "room_juego" + std::to_string(kGameNumbers.at(game_index)) + '_' +
         kGameNames.at(game_index) + (players == kMinPlayers ? "" : std::to_string(players));
}

void enter_game(Engine& engine, int game_index) {
  const int players = engine.shared<SharedState>().jugadores;
  // Checked first, since game_room() would throw on such an index.
  if (game_index < 0 || game_index >= SharedState::cantidadjuegos) return;
  if (players < kMinPlayers || players > kMaxPlayers) return;
  engine.go_to(game_room(game_index, players));
}

}  // namespace kandoria
