#pragma once

#include "runtime/room.h"

namespace kandoria {

// The landscape, the title and the grass, which the start-up screens share with the menu.
void lay_out_meadow(Room& room);

void lay_out_menu(Room& room);

}  // namespace kandoria
