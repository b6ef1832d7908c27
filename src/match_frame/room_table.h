#pragma once

#include <string>
#include <string_view>

#include "runtime/engine.h"

namespace kandoria {

inline constexpr std::string_view room_prev_pol = "room_prev_pol";
inline constexpr std::string_view room_privacypol = "room_privacypol";
inline constexpr std::string_view room0 = "room0";
inline constexpr std::string_view room_menu = "room_menu";
inline constexpr std::string_view room_pedirest = "room_pedirest";

// Such as "room_juego7_sumo3" for index 6 and three players. Both must be in range.
std::string game_room(int game_index, int players);

// Goes to the game's room for the current player count. With either out of range it does nothing.
void enter_game(Engine& engine, int game_index);

}  // namespace kandoria
