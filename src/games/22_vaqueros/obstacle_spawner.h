#pragma once

#include "state/actor.h"

namespace kandoria::vaqueros {

// Fills the street with eight obstacles, and replaces the broken ones one at a time.
class ObstacleSpawner final : public Actor {
 public:
  // Where obstacles stand: the lanes keep clear of it.
  static constexpr Rect kArea{326, 170, 900, 550};

  ObstacleSpawner() : Actor("obj_creadordecosasj6") {}

 private:
  void created() override;
  void step() override;
  void refill();
  // Places an obstacle where the spawner stands, if one is missing and the others are far enough.
  void try_to_place(double clearance);

  int cuantas = 0;             // obstacles at the last count
  bool creeiniciales = false;  // the first fill is over
  Alarm refill_{*this, &ObstacleSpawner::refill};
};

}  // namespace kandoria::vaqueros
