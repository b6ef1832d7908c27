#pragma once

#include "state/actor.h"

namespace kandoria::columnas {

// Waits under the roof for a time of its own, drops, stays down for a second and rises again.
class Column final : public Actor {
 public:
  Column() : Actor("obj_columna") {}

 private:
  enum class Course { kRising, kFalling, kWaiting };

  void created() override;
  void step() override;

  [[nodiscard]] bool clear_of_ground() const;

  Course sentido = Course::kWaiting;
  int subir = 0;     // counts the frames spent low; at the top, 1 says that the fall is timed
  int mitiempo = 0;  // its wait at the top

  Alarm fall_{*this, [this] { sentido = Course::kFalling; }};
};

}  // namespace kandoria::columnas
