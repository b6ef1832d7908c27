#include "games/08_naves/pickups.h"
#include "games/08_naves/ship.h"
#include "playtest/pilot.h"

namespace kandoria::naves {
namespace {

// Chases the nearest rival while it fires, swerves from one that does, and else makes for the
// nearest pickup, allowing for its drift.
class ShipPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Ship>();
    if (self == nullptr) return false;
    const auto* rival = nearest_rival<Ship>(self->position);
    if (rival == nullptr) return false;

    const Angle off_rival = playtest::off_course(self->angle, self->position, rival->position);
    if (self->armed()) return on_course(off_rival);
    if (rival->armed()) return off_rival > 60_deg;

    const Vec2 soon = self->position + self->velocity * 10;
    const Instance* pickup =
        playtest::nearer(soon, room().nearest<WeaponPickup>(soon), room().oldest<RingPickup>());
    return pickup != nullptr &&
           on_course(playtest::off_course(self->angle, soon, pickup->position));
  }

  [[nodiscard]] bool on_course(Angle off) const { return off < (button_down() ? 30_deg : 14_deg); }
};

const playtest::PilotOfGame<ShipPilot> kPilot(8);

}  // namespace
}  // namespace kandoria::naves
