#pragma once

#include "state/actor.h"

namespace kandoria::bumpers {

// A rubber ball that shoves the bumpers it meets, and bounces on until it leaves the room.
class Shot final : public Actor {
 public:
  static constexpr double kImpulse = 200;

  explicit Shot(Slot firer);

 private:
  void created() override;
  void step() override;
  void outside_room() override { remove(); }

  bool faces_its_way_;
};

}  // namespace kandoria::bumpers
