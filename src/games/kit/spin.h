#pragma once

#include "runtime/frame_rate.h"
#include "runtime/instance.h"
#include "runtime/random.h"

namespace kandoria {

// The inertia with which one frame of the torque leaves a body turning by `spin` a frame.
constexpr double inertia_for(double torque, Angle spin) {
  return torque / (kFramesPerSecond * spin.radians());
}

inline void tumble_either_way(Instance& instance, double torque) {
  instance.body().apply_torque(instance.random().pick({torque, -torque}));
}

// Pushed at the room's origin, far from its own centre, a body that is free to turn spins as well.
inline void push_with_spin(Instance& instance, Vec2 impulse) {
  instance.body().apply_impulse(impulse, {0, 0});
}

}  // namespace kandoria
