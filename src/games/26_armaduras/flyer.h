#pragma once

#include <array>

#include "state/actor.h"

namespace kandoria::armaduras {

// Rises through the hall, spitting at the armours of one side as it passes them. At the top it
// hands over to a new flyer below the screen.
class Flyer final : public Actor {
 public:
  Flyer() : Actor("obj_volador1") {}

 private:
  struct Species {
    const Sprite* idle;
    const Sprite* spitting;
  };

  struct Lane {
    Slot left;
    Slot right;
    bool disparar = false;  // it will spit into this lane
    bool dispare = false;   // it has done so
  };

  void created() override;
  void step() override;
  void animation_ended() override;

  void choose_side();
  void flap();
  [[nodiscard]] bool level_with(Slot target) const;
  void spit();

  Species species_{};
  double velocidad = 0;
  std::array<Lane, 3> lanes_{{{Slot{1}, Slot{2}}, {Slot{4}, Slot{3}}, {Slot{5}, Slot{6}}}};

  Alarm choose_side_{*this, &Flyer::choose_side};
};

}  // namespace kandoria::armaduras
