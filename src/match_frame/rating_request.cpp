#include "match_frame/rating_request.h"

#include "assets/effects.h"
#include "assets/match_frame.h"
#include "match_frame/room_table.h"
#include "match_frame/web_addresses.h"

namespace kandoria {
namespace {

// Values for the start counter, which brings up the request when it reaches 4.
constexpr int kNeverAskAgain = 100;
constexpr int kAskAgainLater = -20;

}  // namespace

RateButton::RateButton() : Translated("obj_yes_est", spr_yes_est) {}

void RateButton::pointer_pressed(Vec2 /*at*/) {
  play(snd_click);
  engine().host().system.open_url(kStoreAddress);
  state().pedirestrellas = kNeverAskAgain;
  engine().go_to(room_menu);
}

DeclineButton::DeclineButton() : Actor("obj_no") { sprite = &spr_no; }

void DeclineButton::pointer_pressed(Vec2 /*at*/) {
  play(snd_click);
  state().pedirestrellas = kAskAgainLater;
  engine().go_to(room_menu);
}

}  // namespace kandoria
