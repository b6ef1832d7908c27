#include <algorithm>

#include "effects/solids.h"
#include "games/01_botes/boat.h"
#include "games/01_botes/castaway.h"
#include "playtest/pilot.h"

namespace kandoria::botes {
namespace {

// Drives at the nearest man, allowing a little for its drift, and steers round the land.
class BoatPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Boat>();
    if (self == nullptr) return false;
    const auto* man = room().nearest<Castaway>(self->position);
    if (man == nullptr) return false;
    if (button_down() && frames_unchanged() > 40 && self->speed() < 0.5) return false;  // aground

    const Angle course = direction(self->position + self->velocity * 8, next_mark(*self, *man));
    return abs(turn_between(self->angle, course)) < (button_down() ? 40_deg : 16_deg);
  }

  // The man himself, or else the open water that is least out of the way.
  Vec2 next_mark(const Boat& boat, const Castaway& man) const {
    const double reach = std::min(distance(boat.position, man.position), 260.0);
    const Angle direct = direction(boat.position, man.position);
    if (passable(boat.position, polar(reach, direct), man)) return man.position;
    for (Angle detour = 15_deg; detour < 150_deg; detour += 15_deg) {
      for (const Angle course : {direct + detour, direct - detour}) {
        const Vec2 leg = polar(reach, course);
        if (passable(boat.position, leg, man)) return boat.position + leg;
      }
    }
    return man.position;
  }

  // A lifebuoy is about as wide as a boat, so it serves as the gauge.
  bool passable(Vec2 from, Vec2 leg, const Castaway& gauge) const {
    return room().find<Wall>([&](const Wall& land) {
      return std::ranges::any_of(std::array{0.25, 0.5, 0.75, 1.0}, [&](double share) {
        return gauge.overlaps(land, from + leg * share - gauge.position);
      });
    }) == nullptr;
  }
};

const playtest::PilotOfGame<BoatPilot> kPilot(1);

}  // namespace
}  // namespace kandoria::botes
