#pragma once

#include "runtime/frame_rate.h"
#include "runtime/geometry.h"

namespace kandoria {

// The inertia with which one frame of the torque leaves a body turning by `spin` a frame.
constexpr double inertia_for(double torque, Angle spin) {
  return torque / (kFramesPerSecond * spin.radians());
}

}  // namespace kandoria
