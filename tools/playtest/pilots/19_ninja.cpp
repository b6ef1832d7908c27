/*
 * Asks mash() for the button only while own<Ninja>() finds a ninja, and otherwise wants it up.
 */
#include "games/19_ninja/ninja.h"
#include "playtest/pilot.h"

namespace kandoria::ninja {
namespace {

// Drums on the button.
class NinjaPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override { return own<Ninja>() != nullptr && mash(); }
};

const playtest::PilotOfGame<NinjaPilot> kPilot(19);

}  // namespace
}  // namespace kandoria::ninja
