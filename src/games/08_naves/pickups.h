#pragma once

#include "games/kit/pickup_spawner.h"
#include "games/kit/ring_pickup.h"
#include "games/kit/turning_pickup.h"

namespace kandoria::naves {

class Ship;

// Arms the ship that takes it.
class WeaponPickup final : public TurningPickup {
 public:
  WeaponPickup();
};

// Fires sixteen of its first toucher's shots.
class RingBurstPickup final : public RingPickup {
 public:
  RingBurstPickup();

 private:
  void created() override;
  void touched_by(Ship& ship);
};

// Keeps the pickups coming, and makes the stars glint.
class Controller final : public PickupSpawner {
 public:
  Controller();

 private:
  void created() override;
  void step() override;
  void glint();

  Alarm glint_{*this, &Controller::glint};
};

}  // namespace kandoria::naves
