/*
 * Drives the app from its start through every match. Creation prepares the shared state and picks
 * the first room; after that each room start clears the match state, and each step looks for a
 * slot that has reached the winning score. Keys either lead back to the menu or change scores and
 * rooms for testing. Settings are written on leaving the menu, on suspension and on the back key
 * in the menu.
 */
#include "match_frame/match_controller.h"

#include <numeric>

#include "match_frame/advertising.h"
#include "match_frame/long_sounds.h"
#include "match_frame/room_table.h"
#include "match_frame/settings.h"
#include "match_frame/win_screen.h"

namespace kandoria {
namespace {

constexpr int kStartThatAsksForRating = 4;
constexpr std::string_view kTestKeys = "WXYARNL ";

}  // namespace

void MatchController::created() {
  const Host& host = engine().host();
  start_advertising(host);
  // Fills the list with 0, 1, 2 and so on before shuffling, so each index occurs exactly once.
  std::iota(state().lista.begin(), state().lista.end(), 0);
  random().shuffle(state().lista);
  read_settings(host.storage, state());
  // Counts this start on top of what read_settings() has left in the state, so it must come after
  // that call.
  ++state().pedirestrellas;
  idioma = host.system.language();

  listen_to(Key::kBack);
  for (const char letter : kTestKeys) listen_to(static_cast<Key>(letter));

  // An equality, not a minimum: a count of 3 or 5 goes straight to the next room.
  if (state().pedirestrellas == kStartThatAsksForRating) {
    engine().go_to(room_pedirest);
  } else {
    engine().go_to_next_room();
  }
}

void MatchController::room_started() {
  SharedState& shared = state();
  // Two-player soccer keeps its score over a restart. The players' ways into it clear the score.
  if (room().name() != "room_juego2_soccer") shared.puntajeparcial = {};
  shared.perdio = {};
  // Slot numbers start at 1, so 0 stands for no winner yet.
  shared.gano = 0;
  shared.juego = true;
  shared.azar = false;
  for (const Sound* sound : kMatchSounds) stop(*sound);
  stop(snd_terr42);
}

void MatchController::room_ended() {
  if (room().name() == room_menu) {
    // Only this write passes kStore; the ones on suspension and on the back key pass kKeepStored.
    write_settings(engine().host().storage, state(), StartCounter::kStore);
  }
}

void MatchController::app_suspended() {
  write_settings(engine().host().storage, state(), StartCounter::kKeepStored);
}

void MatchController::step() {
  // A winning score stays in place after the win, so without this test every further step would
  // create another win screen.
  if (!room().exists<WinScreen>()) check_for_winner();
  state().idioma = idioma == "es" ? Language::kSpanish : Language::kOther;
}

void MatchController::check_for_winner() {
  for (const Slot slot : kSlots) {
    if (state().puntajeparcial[slot] < kWinningScore) continue;
    state().gano = slot.number;
    create<WinScreen>(kScreen.centre(), slot);
    // Stops at the first slot found, so if two reach the score in the same step, the one earlier
    // in kSlots wins.
    return;
  }
}

void MatchController::key_pressed(Key key) {
  if (key == Key::kBack) {
    go_back();
  } else if (room().name() != room0) {  // restarting that room would make a second controller
    answer_test_key(static_cast<char>(key));
  }
}

void MatchController::go_back() {
  const Host& host = engine().host();
  const std::string& here = room().name();
  if (here == room_menu) {
    write_settings(host.storage, state(), StartCounter::kKeepStored);
    host.system.minimize();
  } else {
    // No advertisement is offered on the way from room0 or the rating room.
    if (here != room0 && here != room_pedirest) offer_advertisement(host);
    engine().go_to(room_menu);
  }
  play(snd_click);
}

// Changes only the scores, and leaves the winner to check_for_winner() in a later step. A letter
// can therefore end a match just as play does.
void MatchController::answer_test_key(char letter) {
  PerSlot<int>& scores = state().puntajeparcial;
  switch (letter) {
    case 'W': ++scores[Slot{1}]; break;
    case 'X': ++scores[Slot{2}]; break;
    case 'Y': ++scores[Slot{3}]; break;
    case 'A':
      for (const Slot slot : slots_in_play(4)) ++scores[slot];
      break;
    case 'R':
      for (const Slot slot : slots_in_play(4)) scores[slot] = 0;
      break;
    case 'N': engine().go_to_next_room(); break;
    case 'L': engine().go_to("room_juego14_bumpers6"); break;
    case ' ': engine().restart_room(); break;
    default: break;
  }
}

}  // namespace kandoria
