#include "games/01_botes/boat.h"
#include "games/01_botes/castaway.h"
#include "playtest/pilot.h"

namespace kandoria::botes {
namespace {

// Drives at the nearest man, allowing a little for its drift, and slides round what is in the way.
class BoatPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Boat>();
    const auto* man = room().nearest<Castaway>(self->position);
    if (man == nullptr) return false;
    if (button_down() && frames_unchanged() > 40 && self->speed() < 0.5) return false;  // aground

    const Angle course = direction(self->position + self->velocity * 8, man->position);
    return abs(turn_between(self->angle, course)) < (button_down() ? 40_deg : 16_deg);
  }
};

const playtest::PilotOfGame<BoatPilot> kPilot(1);

}  // namespace
}  // namespace kandoria::botes
