#pragma once

#include "state/actor.h"

namespace kandoria {

// A game controller that keeps pickups topped up, clear of the buttons and of all that is solid.
class PickupSpawner : public Actor {
 protected:
  // No pickup appears with anything solid within `clearance` of its centre.
  PickupSpawner(TypeName type, double clearance) : Actor(type), clearance_(clearance) {}

  // Every override calls this first.
  void created() override;

  // Creates one at the point, if that is free and there are fewer than `most`.
  template <class Pickup>
  void top_up(int most, Vec2 at) const {
    const int cuantoshay = room().count<Pickup>();
    if (cuantoshay < most && free_at(at)) create<Pickup>(at);
  }

 private:
  [[nodiscard]] bool free_at(Vec2 at) const;

  double clearance_;
};

}  // namespace kandoria
