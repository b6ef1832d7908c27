/*
 * Declares the functions that fill the start-up and rating rooms.
 */
#pragma once

#include "runtime/room.h"

namespace kandoria {

void lay_out_first_room(Room& room);
void lay_out_consent(Room& room);
void lay_out_start_room(Room& room);
void lay_out_rating_request(Room& room);

}  // namespace kandoria
