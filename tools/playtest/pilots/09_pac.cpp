#include <algorithm>

#include "games/09_pac/eater.h"
#include "games/09_pac/items.h"
#include "playtest/pilot.h"

namespace kandoria::pac {
namespace {

// Runs roughly at the fruit, or at a power-up that is much nearer, when no bomb or cup is just
// ahead.
class PacPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Eater>();
    if (self == nullptr) return false;
    const Item* prize = room().oldest<Fruit>();
    if (prize == nullptr) return false;
    const auto* power_up = room().oldest<PowerUp>();
    if (power_up && self->distance_to(*power_up) < self->distance_to(*prize) / 3) prize = power_up;

    if (blocked(*self, *prize)) return false;
    // After a fruitless turn on the spot it settles for a detour, and in the end for any way out.
    if (!button_down() && frames_unchanged() > 200 && random().one_in(20)) return true;
    const bool impatient = !button_down() && frames_unchanged() > 70;
    const Angle off = playtest::off_course(self->front(), self->position, prize->position);
    if (button_down()) return off < 30_deg || frames_unchanged() < 18;
    return off < (impatient ? 100_deg : 16_deg);
  }

  bool blocked(const Eater& self, const Item& prize) const {
    const double look = std::min(60 + 5 * self.speed(), self.distance_to(prize) + 30);
    const Vec2 ahead = polar(1, self.front());
    return room().find<Item>([&](const Item& item) {
      if (!dynamic_cast<const Bomb*>(&item) && !dynamic_cast<const Obstacle*>(&item)) return false;
      const Vec2 to = item.position - self.position;
      return dot(to, ahead) > 0 && dot(to, ahead) < look + 20 && std::abs(cross(to, ahead)) < 50;
    }) != nullptr;
  }
};

const playtest::PilotOfGame<PacPilot> kPilot(9);

}  // namespace
}  // namespace kandoria::pac
