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

    const Angle off_rival =
        abs(turn_between(self->angle, direction(self->position, rival->position)));
    if (self->armed()) return on_course(off_rival);
    if (rival->armed()) return off_rival > 60_deg;

    const Vec2 soon = self->position + self->velocity * 10;
    const Instance* pickup = nearest_pickup(soon);
    return pickup != nullptr &&
           on_course(abs(turn_between(self->angle, direction(soon, pickup->position))));
  }

  [[nodiscard]] bool on_course(Angle off) const { return off < (button_down() ? 30_deg : 14_deg); }

  [[nodiscard]] const Instance* nearest_pickup(Vec2 point) const {
    const auto* weapon = room().nearest<WeaponPickup>(point);
    const auto* ring = room().oldest<RingPickup>();
    if (weapon == nullptr) return ring;
    if (ring != nullptr && ring->distance_to(point) < weapon->distance_to(point)) return ring;
    return weapon;
  }
};

const playtest::PilotOfGame<ShipPilot> kPilot(8);

}  // namespace
}  // namespace kandoria::naves
