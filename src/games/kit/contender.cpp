/*
 * Judges an elimination game by counting the contenders left in the room.
 */
#include "games/kit/contender.h"

namespace kandoria {

void Contender::created() {
  Player::created();
  empezo = start_delay_ == 0;
  start_.set(start_delay_);
}

void Contender::knock_out() {
  state().perdio[slot()] = true;
  remove();
}

bool Contender::last_one_standing() const {
  // The count includes the asker while it exists, so alone means 1, or 0 once it is removed.
  return empezo && room().count<Contender>() == (exists() ? 1 : 0);
}

void Contender::win_if_last_one_standing() {
  if (last_one_standing()) score() = kWinningScore;
}

}  // namespace kandoria
