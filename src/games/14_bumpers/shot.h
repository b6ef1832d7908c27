#pragma once

#include "state/actor.h"

namespace kandoria::bumpers {

// A rubber ball that shoves the bumpers it meets, and bounces on until it leaves the room.
class Shot final : public Actor {
 public:
  static constexpr double kImpulse = 200;

  explicit Shot(Slot firer);

  // A shot can be born within its own bumper's fender. It passes through that bumper until the two
  // have first come apart, so that a volley leaves straight and shoves nobody back.
  [[nodiscard]] bool leaving(Slot bumper) const { return bumper == firer_ && leaving_firer_; }

 private:
  void created() override;
  void step() override;
  void outside_room() override { remove(); }

  Slot firer_;
  bool faces_its_way_;
  bool leaving_firer_ = true;
};

}  // namespace kandoria::bumpers
