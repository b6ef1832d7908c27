#pragma once

#include <array>
#include <cstddef>

// Every game, one row each: GAME(number, name). The number is the one that players see, and a
// game's index is its number less one. The name is that of the game's rooms, as in
// "room_juego7_sumo3", and of the namespace whose `lay_out(room, players)` makes them. Each layer
// that needs the games expands this list with a GAME of its own, so that this is the only place
// that names them all.
#define KANDORIA_GAMES(GAME) \
  GAME(1, botes)             \
  GAME(2, soccer)            \
  GAME(3, lenador)           \
  GAME(4, dig)               \
  GAME(5, vikingos)          \
  GAME(6, tanques)           \
  GAME(7, sumo)              \
  GAME(8, naves)             \
  GAME(9, pac)               \
  GAME(10, warriors)         \
  GAME(11, arqueros)         \
  GAME(12, swords)           \
  GAME(13, coches)           \
  GAME(14, bumpers)          \
  GAME(15, copters)          \
  GAME(16, paintball)        \
  GAME(17, sapitos)          \
  GAME(18, spring)           \
  GAME(19, ninja)            \
  GAME(20, golf)             \
  GAME(21, aviones)          \
  GAME(22, vaqueros)         \
  GAME(23, rana)             \
  GAME(24, box)              \
  GAME(25, chips)            \
  GAME(26, armaduras)        \
  GAME(27, arana)            \
  GAME(28, columnas)

namespace kandoria {

#define KANDORIA_GAME_NUMBER(number, name) number,
inline constexpr std::array kGameNumbers{KANDORIA_GAMES(KANDORIA_GAME_NUMBER)};
#undef KANDORIA_GAME_NUMBER

static_assert(
    [] {
      for (std::size_t index = 0; index < kGameNumbers.size(); ++index) {
        if (kGameNumbers[index] != static_cast<int>(index) + 1) return false;
      }
      return true;
    }(),
    "the games are numbered from 1 in their order");

}  // namespace kandoria
