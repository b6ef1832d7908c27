#pragma once

#include "games/kit/pickup_spawner.h"
#include "games/kit/ring_pickup.h"
#include "games/kit/turning_pickup.h"

namespace kandoria::aviones {

class Plane;

// Hangs in the sky, and arms the plane that takes it.
class AmmunitionBox final : public TurningPickup {
 public:
  AmmunitionBox();
};

// Fires sixteen ring bullets at the first touch.
class RingBurstPickup final : public RingPickup {
 public:
  RingBurstPickup();

 private:
  void created() override;
  void touched_by(Plane& plane);
  void let_off_smoke() const;
};

// Keeps two boxes and one ring burst in the sky.
class Controller final : public PickupSpawner {
 public:
  Controller();

 private:
  void step() override;
};

}  // namespace kandoria::aviones
