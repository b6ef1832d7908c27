/*
 * Runs a player's chip from aim to flick to fall. held() builds up fuerza, released() turns it
 * into an impulse along rotacion, and disc_ handles the clack and the sinking. The aim advances in
 * draw(), not in step(), so drawing changes the state that the next flick uses.
 */
#include "games/25_chips/chip.h"

#include <cmath>

#include "assets/25_chips.h"
#include "assets/effects.h"
#include "games/25_chips/hole.h"
#include "games/25_chips/white_chip.h"
#include "match_frame/player_button.h"

namespace kandoria::chips {
namespace {

constexpr int kStartDelay = 5;
constexpr double kRestSpeed = 0.2;
constexpr Angle kAimTurn = 3_deg;
constexpr int kChargeStep = 2;
constexpr int kFullCharge = 100;
constexpr double kChargePerImpulse = 25;
constexpr double kChargePerArrowFrame = 11;

constexpr PerSlot<TypeName> kChips{{
    "obj_ficharoja",
    "obj_fichazul",
    "obj_fichavde",
    "obj_fichaama",
    "obj_fichanar",
    "obj_fichapur",
}};

}  // namespace

Chip::Chip(Slot slot) : Contender(kChips[slot], slot, kStartDelay) {}

bool Chip::at_rest() const { return speed() < kRestSpeed; }

void Chip::created() {
  Contender::created();
  sprite = &slot().sprite(kChipSprites);
  add_body(Disc::body());
  collides_with<obj_colisionador_chips>().then([this] { disc_.clack(); });
  // No clack here, because the white chip sounds this contact from its own handler.
  collides_with<WhiteChip>();
  collides_with<PlayerButton>();
  senses<Hole>().then([this] { disc_.start_sinking(); });
}

void Chip::held() {
  // Tested on each call, so a button pressed during a slide starts to charge once the chip rests.
  // Steps of 2 reach 100 in 50 calls.
  if (state().juego && at_rest() && fuerza < kFullCharge) fuerza += kChargeStep;
  rotar = false;
}

void Chip::released() {
  if (state().juego && fuerza > 0) {
    // A full charge gives an impulse of 100 / 25 = 4.
    body().apply_impulse(polar(fuerza / kChargePerImpulse, rotacion));
    play(snd_lanzarj2);
  }
  fuerza = 0;
}

// A chip that has just sunk may still win: of the last two to sink together, the later one does.
void Chip::step() {
  disc_.rearm_if_clear_of<Chip>();
  if (disc_.sink()) {
    play(snd_fichacae);
    play(snd_error);
    knock_out();
  }
  win_if_last_one_standing();
}

// A chip that is knocked away while its aim turns keeps turning it, unseen.
void Chip::draw(Canvas& canvas) {
  draw_self(canvas);
  if (!state().juego) return;
  if (rotar) rotacion += kAimTurn;
  if (!at_rest()) return;

  canvas.sprite(slot().sprite(kAimArrows), position, {.angle = rotacion});
  // Skipped while the chip moves, so after a flick the aim stays stopped until the chip is at rest
  // again.
  rotar = fuerza == 0;
  if (fuerza > 0) {
    // The frames run from 0 to 9: a full charge gives 100 / 11, rounded to 9.
    canvas.sprite(slot().sprite(kChargeArrows), position,
                  {.frame = std::round(fuerza / kChargePerArrowFrame), .angle = rotacion});
  }
}

}  // namespace kandoria::chips
