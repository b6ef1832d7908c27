#include "rooms/start_up.h"

#include "effects/confetti.h"
#include "match_frame/match_controller.h"
#include "match_frame/room_table.h"

namespace kandoria {

void lay_out_first_room(Room& room) { room.engine().go_to(room0); }

void lay_out_consent(Room& /*room*/) {}

void lay_out_start_room(Room& room) {
  room.create<MatchController>({});
  room.create<ConfettiController>({});
}

void lay_out_rating_request(Room& /*room*/) {}

void lay_out_menu(Room& /*room*/) {}

}  // namespace kandoria
