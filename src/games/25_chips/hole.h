#pragma once

#include <utility>

#include "games/kit/zone.h"

namespace kandoria::chips {

// A hole in the table, or the drop beyond one of its edges. A chip that touches it sinks.
class Hole final : public Zone {
 public:
  explicit Hole(Shape shape) : Zone("obj_huecoj21", std::move(shape)) { depth = layer::kScenery; }
};

}  // namespace kandoria::chips
