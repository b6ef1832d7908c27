#pragma once

#include <array>
#include <cstdint>

#include "state/game_catalogue.h"
#include "state/slot.h"

namespace kandoria {

inline constexpr int kWinningScore = 4;
inline constexpr int kKnockOutScore = -4;

enum class Language { kSpanish, kOther };

// What lasts for the whole run, at its start values. The match controller looks after it.
struct SharedState {
  // The match in the current room.
  bool juego = true;            // it is running; false is the freeze under the win screen
  PerSlot<int> puntajeparcial;  // the match score; below zero each point is a penalty
  PerSlot<bool> perdio;         // knocked out
  int gano = 0;                 // the winner's slot number, 0 until there is one

  // The settings.
  bool sonido = true;
  int jugadores = kMaxPlayers;
  PerSlot<std::int64_t> puntaje;    // matches won
  std::int64_t pedirestrellas = 0;  // counts starts towards the rating request
  bool politica = false;            // the privacy terms are accepted
  Language idioma = Language::kOther;

  // The choice of game. A game's index is its number less one.
  static constexpr int cantidadjuegos = static_cast<int>(kGameNumbers.size());
  int juegoazar = 0;                        // the index chosen last
  bool azar = false;                        // the random pick is spinning the tiles
  std::array<int, cantidadjuegos> lista{};  // every index, shuffled
  int quejuegotoca = -1;                    // where in `lista` the last random pick was
  int imageindex = -1;                      // counts the menu tiles created

  // Tuning for single games.
  static constexpr double fuerzadisparo = 200;  // bumpers: the impulse of a ring burst's shot
  static constexpr double velocidadsonar = 2;   // copters: the speed from which a crash sounds
  static constexpr double distanciabox = 70;    // boxing: how far apart a clinch holds the boxers
};

static_assert(SharedState::cantidadjuegos == 28, "the catalogue holds 28 games");

}  // namespace kandoria
