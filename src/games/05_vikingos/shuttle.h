#pragma once

// What the platforms and the rocks share: each runs to and fro between two markers.

#include <algorithm>

#include "games/kit/zone.h"

namespace kandoria::vikingos {

// The unseen end of a track. It blocks nothing.
class Marker final : public Zone {
 public:
  using Zone::Zone;
};

// The markers at the lower and the higher coordinate: left and right, or top and bottom.
struct Track {
  Ref<Marker> low;
  Ref<Marker> high;
};

inline bool touches(const Instance& instance, const Ref<Marker>& marker) {
  return marker && instance.bounds().overlaps(marker->bounds());
}

constexpr double kTopSpeed = 5;  // units a frame

// The speed one frame on, as it builds up in the direction of the sign.
constexpr double accelerated(double speed, double sign) {
  constexpr double kAcceleration = 0.5;
  return std::clamp(speed + sign * kAcceleration, -kTopSpeed, kTopSpeed);
}

}  // namespace kandoria::vikingos
