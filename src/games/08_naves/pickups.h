#pragma once

#include "games/kit/pickup_spawner.h"
#include "games/kit/ring_pickup.h"

namespace kandoria::naves {

class Ship;

// Arms the ship that takes it.
class WeaponPickup final : public Actor {
 public:
  WeaponPickup() : Actor("obj_ganardisparos") {}

 private:
  void created() override;
  void step() override;
};

// Fires sixteen of its first toucher's shots.
class RingBurstPickup final : public RingPickup {
 public:
  RingBurstPickup();

 private:
  void created() override;
  void step() override;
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
