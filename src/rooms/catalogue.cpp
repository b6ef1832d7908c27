#include "rooms/catalogue.h"

#include <map>

#include "match_frame/player_button.h"
#include "match_frame/room_table.h"
#include "rooms/layouts.h"
#include "rooms/menu.h"
#include "rooms/start_up.h"

namespace kandoria {
namespace {

std::map<int, GameLayout*> layouts_by_game_number() {
  // clang-format off
  return {
      // One row for each game.
      {1, botes::lay_out},
      {2, soccer::lay_out},
      {16, paintball::lay_out},
      {6, tanques::lay_out},
      {7, sumo::lay_out},
      {8, naves::lay_out},
      {9, pac::lay_out},
      {13, coches::lay_out},
      {18, spring::lay_out},
      {15, copters::lay_out},
      {17, sapitos::lay_out},
      {20, golf::lay_out},
      {21, aviones::lay_out},
      {22, vaqueros::lay_out},
      {23, rana::lay_out},
      {24, box::lay_out},
      {25, chips::lay_out},
      {26, armaduras::lay_out},
      {3, lenador::lay_out},   {4, dig::lay_out},        {7, sumo::lay_out},
      {19, ninja::lay_out},    {27, arana::lay_out},     {18, spring::lay_out},
      {5, vikingos::lay_out},  {7, sumo::lay_out},    {10, warriors::lay_out},
      {11, arqueros::lay_out}, {12, swords::lay_out}, {18, spring::lay_out},
      {28, columnas::lay_out},
      {7, sumo::lay_out},    {8, naves::lay_out},     {14, bumpers::lay_out},
      {18, spring::lay_out}, {28, columnas::lay_out},
  };
  // clang-format on
}

RoomPlan game_plan(int game_index, int players, GameLayout* lay_out) {
  return {game_room(game_index, players), [=](Room& room) {
            place_player_buttons(room);
            if (lay_out != nullptr) lay_out(room, players);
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
  auto layouts = layouts_by_game_number();
  for (int index = 0; index < SharedState::cantidadjuegos; ++index) {
    for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
      plans.push_back(game_plan(index, players, layouts[index + 1]));
    }
  }
  return plans;
}

}  // namespace kandoria
