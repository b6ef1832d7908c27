#pragma once

#include "runtime/geometry.h"

namespace kandoria::sumo {

// The ring sits below the screen's middle, so that its straw stays clear of the menu button at the
// top; at the bottom it runs almost to the screen's edge.
inline constexpr Vec2 kRingCentre{640, 388};
inline constexpr double kRingEdgeRadius = 313;  // a wrestler is out once it stands on the straw

}  // namespace kandoria::sumo
