#include <cmath>

#include "games/05_vikingos/viking.h"
#include "playtest/thrower_pilot.h"

namespace kandoria::vikingos {
namespace {

// Where a viking will be, for one who has watched the platforms turn.
Vec2 foreseen(const Viking& viking, int frames) {
  constexpr double kHalfRun = 185;
  const double middle = kScreen.centre().x - viking.slot().inward() * 303;
  const double unturned = viking.position.x + viking.velocity.x * frames - middle;
  const double turned = std::abs(std::remainder(unturned + kHalfRun, 4 * kHalfRun)) - kHalfRun;
  return {middle + turned, viking.position.y};
}

// Lets go when the charge suits its victim, and jumps at an axe that comes close.
class VikingPilot final : public playtest::ThrowerPilot<Viking> {
 public:
  using ThrowerPilot::ThrowerPilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Viking>();
    const Viking* rival = victim();
    if (self == nullptr || rival == nullptr) return false;
    if (!self->armed()) return !button_down() && threatened(*self);
    if (!button_down()) return random().one_in(15);

    const Vec2 hand = self->hand() + self->velocity * kLead;
    const Vec2 velocity = self->throw_impulse(self->charge()) / Axe::kMass;
    const auto place = [&](int frames) { return foreseen(*rival, frames + kLead); };
    return miss(hand, velocity, place) > 45;
  }

  [[nodiscard]] bool threatened(const Viking& self) const {
    return room().find<Axe>([&](const Axe& axe) {
      return axe.slot() != slot() && distance(axe.position + axe.velocity * 14, self.position) < 70;
    }) != nullptr;
  }
};

const playtest::PilotOfGame<VikingPilot> kPilot(5);

}  // namespace
}  // namespace kandoria::vikingos
