/*
 * Sends insects in from both sides and plays a delayed groan, each on its own alarm. The sending
 * alarm is set again even while play is off, so insects start coming once play is on.
 */
#include "games/17_sapitos/controller.h"

#include "effects/sound_groups.h"
#include "games/17_sapitos/insect.h"

namespace kandoria::sapitos {
namespace {

constexpr int kFirstDelay = 5;
constexpr int kGroanDelay = 15;
// Both strips must stay within the -100 to 1380 that Insect::step() allows, or a new insect would
// be removed at once.
constexpr Rect kLeftEntry{-80, 10, -50, 710};
constexpr Rect kRightEntry{1310, 10, 1360, 710};

}  // namespace

void Controller::created() { send_.set(kFirstDelay); }

void Controller::send_insects() {
  if (state().juego) {
    create<Insect>(random().point_in(kLeftEntry), Heading::kRight);
    create<Insect>(random().point_in(kRightEntry), Heading::kLeft);
  }
  send_.set(random().whole(60, 300));
}

void Controller::groan_soon() { groan_.set(kGroanDelay); }

void Controller::groan() { play(kHurtSounds); }

}  // namespace kandoria::sapitos
