#pragma once

#include "state/actor.h"

namespace kandoria::pac {

// Keeps one fruit, one power-up and fifteen bombs in the hamper.
class Controller final : public Actor {
 public:
  Controller() : Actor("obj_creadorcomida") {}

 private:
  void created() override;
  void step() override;
  void offer_power_up();
  template <class T>
  void try_to_place(double clear_radius);

  Alarm next_power_up_{*this, &Controller::offer_power_up};
};

}  // namespace kandoria::pac
