#pragma once

#include "games/kit/player.h"

namespace kandoria {

// A player of an elimination game, where the last one standing wins.
class Contender : public Player {
 protected:
  // Nobody wins during the first `start_delay` frames.
  Contender(TypeName type, Slot slot, int start_delay)
      : Player(type, slot), start_delay_(start_delay) {}

  void created() override;

  [[nodiscard]] bool out_of_lives() const { return score() <= kKnockOutScore; }

  // Puts the button's lights out and removes the player.
  void knock_out();

  // Whether the start delay is over and no other contender is left. One that has just been knocked
  // out may still ask, which is how a tie goes to the one removed last.
  [[nodiscard]] bool last_one_standing() const;
  void win_if_last_one_standing();

 private:
  int start_delay_;
  bool empezo = false;
  Alarm start_{*this, [this] { empezo = true; }};
};

}  // namespace kandoria
