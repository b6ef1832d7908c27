/*
 * Fills the rooms around the menu and the games: a first room that holds only a controller, the
 * consent screen, a start room that creates the match and confetti controllers, and the rating
 * request. All but the first stand on the menu's meadow.
 */
#include "rooms/start_up.h"

#include "assets/match_frame.h"
#include "effects/confetti.h"
#include "match_frame/consent.h"
#include "match_frame/match_controller.h"
#include "match_frame/rating_request.h"
#include "rooms/menu.h"

namespace kandoria {

void lay_out_first_room(Room& room) { room.create<ConsentController>({}); }

void lay_out_consent(Room& room) {
  lay_out_meadow(room);
  // A plain instance has no sprite of its own, so it is given one here.
  room.create<Instance>(kScreen.centre(), "obj_cartel_politica").sprite = &spr_cartel_politica;
  room.create<ConsentBox>({450, 402});
  room.create<TermsLink>({640, 470});
  room.create<ConsentButton>({640, 622});
}

void lay_out_start_room(Room& room) {
  room.create<MatchController>({});
  room.create<ConfettiController>({});
  lay_out_meadow(room);  // its one frame would otherwise flash black after the consent screen
}

void lay_out_rating_request(Room& room) {
  lay_out_meadow(room);
  room.create<Translated>(kScreen.centre(), "obj_cartel_est", spr_cartel_est);
  room.create<DeclineButton>({508, 636});
  room.create<RateButton>({772, 636});
}

}  // namespace kandoria
