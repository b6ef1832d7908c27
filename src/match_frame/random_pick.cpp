/*
 * A press stores the drawn game in juegoazar and raises azar for the spin; one alarm then clears
 * azar and creates the Fade, and a second enters the stored game.
 */
#include "match_frame/random_pick.h"

#include "assets/effects.h"
#include "assets/match_frame.h"
#include "match_frame/room_table.h"

namespace kandoria {
namespace {

constexpr int kSpinLasts = 100;
// Both count from the end of the spin.
constexpr int kDarkenAfter = 90;
constexpr int kEnterAfter = 110;
// Twenty steps of 0.05 take alpha from 0 to 1, filling the gap between kDarkenAfter (90) and
// kEnterAfter (110).
constexpr double kDarkenStep = 0.05;

}  // namespace

PlayButton::PlayButton() : KeyButton("obj_btn_play", spr_btn_play, kPlayKey) {}

void PlayButton::act() {
  play(snd_click);
  play(snd_play);
  state().juegoazar = draw_next_game();
  state().azar = true;
  end_spin_.set(kSpinLasts);
}

// Every game comes up once before any comes up again.
int PlayButton::draw_next_game() {
  SharedState& shared = state();
  // The position moves before the test, so the draw after the list's last entry reshuffles and
  // starts again at 0.
  if (++shared.quejuegotoca == SharedState::cantidadjuegos) {
    random().shuffle(shared.lista);
    shared.quejuegotoca = 0;
  }
  return shared.lista[shared.quejuegotoca];
}

void PlayButton::end_spin() {
  state().azar = false;
  remove_virtual_key();
  enter_.set(kEnterAfter);
  create<Fade>(kScreen.centre());
}

void PlayButton::enter_picked_game() { enter_game(engine(), state().juegoazar); }

Fade::Fade() : Fixture("obj_transition", spr_transition) {}

void Fade::created() {
  scale = {200, 120};
  alpha = 0;
  darken_.set(kDarkenAfter);
}

void Fade::step() {
  if (oscurecer) alpha += kDarkenStep;
}

}  // namespace kandoria
