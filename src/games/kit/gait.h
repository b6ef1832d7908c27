#pragma once

#include "runtime/instance.h"

namespace kandoria {

// How a figure seen from above gets about: it turns on the spot, or runs the way it faces.
class Gait {
 public:
  // A mirrored figure faces against its drawn angle, and turns counterclockwise.
  Gait(Instance& figure, bool mirrored) : figure_(figure), mirrored_(mirrored) {}

  [[nodiscard]] Angle front() const { return figure_.angle + front_offset(); }
  void face(Angle way) { figure_.angle = way - front_offset(); }

  void turn(double degrees) { figure_.body().rotate(mirrored_ ? -degrees : degrees); }

  // Its legs keep pace with its speed. From the first run on, contacts no longer turn it.
  void run(double force) {
    figure_.body().fix_rotation();
    figure_.animation_speed = figure_.speed() / kStride;
    figure_.body().apply_force(polar(force, front()));
  }

 private:
  static constexpr double kStride = 24;  // units run for each frame of the sprite

  [[nodiscard]] Angle front_offset() const { return mirrored_ ? 180_deg : 0_deg; }

  Instance& figure_;
  bool mirrored_;
};

}  // namespace kandoria
