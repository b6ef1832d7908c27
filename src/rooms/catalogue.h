#pragma once

#include <vector>

#include "runtime/engine.h"

namespace kandoria {

// Every room of the app, in room order.
std::vector<RoomPlan> all_rooms();

}  // namespace kandoria
