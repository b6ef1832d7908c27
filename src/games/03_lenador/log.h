#pragma once

#include "state/actor.h"

namespace kandoria::lenador {

// Where a ramp drops its logs: this far to either side of its ridge, at the top of the room.
inline constexpr Range kDropOffset{50, 100};

// Drops onto the ramp and rolls off to one side. It breaks on the first lumberjack it touches.
class Log final : public Actor {
 public:
  Log() : Actor("obj_troncoj3") {}

 private:
  void created() override;
  void step() override;
  void outside_room() override { remove(); }

  void knock_on_ramp();
  void shatter();

  bool sone = false;  // its knock on the ramp has sounded
};

// Drops logs onto its own two slopes, each at its own pace.
class Ramp final : public Actor {
 public:
  static constexpr double kHeight = 24;  // of its ridge, above its position

  Ramp() : Actor("obj_trianguloj3") {}

 private:
  void created() override;
  void drop_log(Alarm& next, double side);

  Alarm left_{*this, [this] { drop_log(left_, -1); }};
  Alarm right_{*this, [this] { drop_log(right_, +1); }};
};

}  // namespace kandoria::lenador
