#include "effects/solids.h"
#include "games/11_arqueros/archer.h"
#include "games/11_arqueros/arrow.h"
#include "playtest/thrower_pilot.h"

namespace kandoria::arqueros {
namespace {

// Starts to draw so that charge and turning bow will suit its victim together, and lets go then.
class ArcherPilot final : public playtest::ThrowerPilot<Archer> {
 public:
  using ThrowerPilot::ThrowerPilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Archer>();
    const Archer* rival = victim();
    if (self == nullptr || rival == nullptr) return false;

    const auto would_hit = [&](int frames_on, int charge) {
      const Angle aim = self->aim() + self->turn() * frames_on;
      const Vec2 velocity = polar(charge * Archer::kImpulsePerCharge / Arrow::kMass, aim);
      return miss(self->position + polar(Archer::kReach, aim), velocity, rival->position) < 35;
    };
    if (!button_down()) {
      const int frames = random().whole(15, 50);
      return would_hit(frames + kLead, 2 * frames);
    }
    const bool chance_missed = frames_unchanged() > 140;  // a whole turn at full charge
    return !chance_missed && !would_hit(kLead, std::min(self->charge() + 2 * kLead, 100));
  }

  [[nodiscard]] bool in_the_way(Vec2 point) const override {
    return room().find<Wall>([point](const Wall& wall) { return wall.bounds().contains(point); }) !=
           nullptr;
  }
};

const playtest::PilotOfGame<ArcherPilot> kPilot(11);

}  // namespace
}  // namespace kandoria::arqueros
