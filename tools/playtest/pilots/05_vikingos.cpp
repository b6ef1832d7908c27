#include <cmath>

#include "games/05_vikingos/platform.h"
#include "games/05_vikingos/viking.h"
#include "playtest/thrower_pilot.h"

namespace kandoria::vikingos {
namespace {

// Where a viking will be, for one who has watched its platform turn at the ends of its track.
Vec2 foreseen(const Room& room, const Viking& viking, int frames) {
  constexpr double kOverrun = 24;  // how far short of a marker the viking turns, in all
  const auto* platform =
      room.find<Platform>([&](const Platform& p) { return p.slot() == viking.slot(); });
  if (platform == nullptr || !platform->track().low || !platform->track().high) {
    return viking.position + Vec2{viking.velocity.x * frames, 0};
  }
  const double low = platform->track().low->position.x;
  const double high = platform->track().high->position.x;
  const double middle = (low + high) / 2;
  const double half_run = (high - low) / 2 - kOverrun;
  const double unturned = viking.position.x + viking.velocity.x * frames - middle;
  const double turned = std::abs(std::remainder(unturned + half_run, 4 * half_run)) - half_run;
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
    const auto place = [&](int frames) { return foreseen(room(), *rival, frames + kLead); };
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
