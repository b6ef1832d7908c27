/*
 * Builds the list of room plans: five fixed screens first, then a room for each game with each
 * number of players. A plan pairs a room's name with the function that fills it, and none of those
 * functions runs while the list is made.
 */
#include "rooms/catalogue.h"

#include <array>

#include "match_frame/player_button.h"
#include "match_frame/room_table.h"
#include "rooms/layouts.h"
#include "rooms/menu.h"
#include "rooms/start_up.h"

namespace kandoria {
namespace {

// By game index.
#define KANDORIA_LAYOUT(number, name) name::lay_out,
constexpr std::array<GameLayout*, SharedState::cantidadjuegos> kLayouts{
    KANDORIA_GAMES(KANDORIA_LAYOUT)};
#undef KANDORIA_LAYOUT

RoomPlan game_plan(int game_index, int players) {
  // Both numbers are copied into the function, which outlives this call.
  return {game_room(game_index, players), [=](Room& room) {
            place_player_buttons(room);
            kLayouts[game_index](room, players);
          }};
}

}  // namespace

std::vector<RoomPlan> all_rooms() {
  std::vector<RoomPlan> plans{
      {std::string(room_prev_pol), lay_out_first_room},
      {std::string(room_privacypol), lay_out_consent},
      {std::string(room0), lay_out_start_room},
      {std::string(room_menu), lay_out_menu},
      {std::string(room_pedirest), lay_out_rating_request},
  };
  // Five rooms a game, by rising player count: game 1 with 4 players has index 5 + 5 + 2 = 12.
  for (int index = 0; index < SharedState::cantidadjuegos; ++index) {
    for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
      plans.push_back(game_plan(index, players));
    }
  }
  return plans;
}

}  // namespace kandoria
