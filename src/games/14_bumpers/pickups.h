#pragma once

#include "games/kit/pickup_spawner.h"
#include "games/kit/ring_pickup.h"
#include "games/kit/turning_pickup.h"

namespace kandoria::bumpers {

class Bumper;

// Arms the bumper that takes it.
class WeaponPickup final : public TurningPickup {
 public:
  WeaponPickup();

 private:
  void created() override;
  void glint();

  Alarm glint_{*this, &WeaponPickup::glint};
};

// Fires eight of its first toucher's shots.
class RingBurstPickup final : public RingPickup {
 public:
  RingBurstPickup();

 private:
  void created() override;
  void step() override;
  void touched_by(Bumper& bumper);
};

// Keeps the pickups coming, well away from the edge.
class Controller final : public PickupSpawner {
 public:
  Controller();

 private:
  void step() override;
};

}  // namespace kandoria::bumpers
