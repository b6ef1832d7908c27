#include "games/21_aviones/pickups.h"
#include "games/21_aviones/plane.h"
#include "playtest/pilot.h"

namespace kandoria::aviones {
namespace {

// Flies at the height of the next pickup ahead, or of the next rival while it fires. It takes off
// again whenever it has landed.
class PlanePilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Plane>();
    if (self == nullptr) return false;

    const bool parked = std::abs(self->velocity.y) < 0.01 && self->speed() < 2;
    if (parked) return true;

    const Instance* goal = self->armed()
                               ? next_ahead<Plane>(*self)
                               : next_ahead<RingPickup>(*self, next_ahead<AmmunitionBox>(*self));
    return self->position.y + self->velocity.y * 18 > height_for(*self, goal);
  }

  // The way to a goal that lies behind leads through one of the gaps between the buttons.
  [[nodiscard]] static double height_for(const Plane& self, const Instance* goal) {
    if (goal != nullptr && ahead(self, *goal) > 0) return goal->position.y;
    return self.position.y < kScreen.centre().y ? 200 : 520;
  }

  [[nodiscard]] static double ahead(const Plane& self, const Instance& other) {
    return (other.position.x - self.position.x) * self.slot().inward();
  }

  // The first T that the plane will come to, or `best` if it comes to that sooner.
  template <class T>
  [[nodiscard]] const Instance* next_ahead(const Plane& self,
                                           const Instance* best = nullptr) const {
    const auto way_to = [&](const Instance& other) {
      return std::fmod(ahead(self, other) + kScreen.width(), kScreen.width());
    };
    for (const Instance& other : room().all<T>()) {
      if (&other != &self && (best == nullptr || way_to(other) < way_to(*best))) best = &other;
    }
    return best;
  }
};

const playtest::PilotOfGame<PlanePilot> kPilot(21);

}  // namespace
}  // namespace kandoria::aviones
