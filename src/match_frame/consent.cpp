/*
 * Carries the player through the consent screen by way of one shared flag, politica. The
 * controller loads it from storage when created, the box toggles it, and the button stores it and
 * goes on to room0 if it is set.
 */
#include "match_frame/consent.h"

#include "assets/match_frame.h"
#include "match_frame/room_table.h"
#include "match_frame/settings.h"
#include "match_frame/web_addresses.h"

namespace kandoria {
namespace {

constexpr const char* kConsentKey = "aceptada";

}  // namespace

void ConsentController::created() {
  // With nothing stored the value is 0, which counts as not accepted.
  state().politica = kConsentFile.read(engine().host().storage, kConsentKey).value_or(0) != 0;
  if (state().politica) {
    engine().go_to(room0);
    remove();
  } else {
    engine().go_to_next_room();
  }
}

void ConsentController::step() {
  // Being persistent, the controller outlives a change of room, so it has to remove itself once
  // the consent rooms are left.
  if (room().name() != room_prev_pol && room().name() != room_privacypol) remove();
}

ConsentBox::ConsentBox() : Actor("obj_checkbox") { sprite = &spr_checkbox; }

TermsLink::TermsLink() : Actor("obj_terminos") { sprite = &spr_terminos; }

void TermsLink::pointer_pressed(Vec2 /*at*/) { engine().host().system.open_url(kPrivacyAddress); }

ConsentButton::ConsentButton() : Actor("obj_play_policy") { sprite = &spr_play_policy; }

void ConsentButton::pointer_released(Vec2 /*at*/) {
  kConsentFile.write(engine().host().storage, {{kConsentKey, state().politica ? 1.0 : 0.0}});
  if (state().politica) engine().go_to(room0);
}

}  // namespace kandoria
