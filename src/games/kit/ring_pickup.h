#pragma once

#include "games/kit/turning_pickup.h"

namespace kandoria {

struct Ring {
  int rounds;        // of eight shots each; the second fills the gaps of the first
  double distancia;  // from the pickup's centre to where a shot appears
  double impulse;
};

// A pickup that fires a ring of shots outward, once, and goes a moment later. Players bounce on it.
class RingPickup : public TurningPickup {
 public:
  static constexpr double kRadius = 30;

 protected:
  RingPickup(TypeName type, const Sprite& picture, double turn, const Ring& ring)
      : TurningPickup(type, picture, Shape::circle(kRadius), turn), ring_(ring) {}

  [[nodiscard]] bool spent() const { return creedisparos; }

  // The arguments are those of each shot's constructor.
  template <class Shot, class... Arguments>
  void fire_ring(const Arguments&... arguments) {
    for (int round = 0; round < ring_.rounds; ++round) {
      for (Angle spoke = 0_deg; spoke < 360_deg; spoke += kSpacing) {
        const Angle way = spoke + kStagger * round;
        Shot& shot = create<Shot>(position + polar(ring_.distancia, way), arguments...);
        shot.body().apply_impulse(polar(ring_.impulse, way));
      }
    }
    expiry_.set(kLingerFrames);
    creedisparos = true;
  }

 private:
  static constexpr Angle kSpacing = 45_deg;
  static constexpr Angle kStagger = 22_deg;
  static constexpr int kLingerFrames = 4;

  Ring ring_;
  bool creedisparos = false;
  Alarm expiry_{*this, &Instance::remove};
};

}  // namespace kandoria
