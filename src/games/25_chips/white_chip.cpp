/*
 * A white chip shares the sliding, clacking and sinking of the players' chips through disc_, but
 * has no owner, so its fall only plays sounds and removes it.
 */
#include "games/25_chips/white_chip.h"

#include "assets/25_chips.h"
#include "assets/effects.h"
#include "games/25_chips/chip.h"
#include "games/25_chips/hole.h"
#include "match_frame/player_button.h"

namespace kandoria::chips {

void WhiteChip::created() {
  sprite = &spr_fichablanca;
  add_body(Disc::body());
  collides_with<obj_colisionador_chips>().then([this] { disc_.clack(); });
  collides_with<WhiteChip>().then([this] { disc_.clack(); });
  collides_with<PlayerButton>();
  senses<Hole>().then([this] { disc_.start_sinking(); });
}

void WhiteChip::step() {
  // Both kinds make it clack, so both must be out of earshot.
  disc_.rearm_if_clear_of<Chip, WhiteChip>();
  if (!disc_.sink()) return;
  play(snd_fichacae);
  play(snd_recarga1j2);
  remove();
}

}  // namespace kandoria::chips
