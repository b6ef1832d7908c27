#include "effects/solids.h"
#include "games/11_arqueros/archer.h"
#include "games/11_arqueros/arrow.h"
#include "playtest/thrower_pilot.h"

namespace kandoria::arqueros {
namespace {

// Draws at any time, and lets go when the turning bow comes to bear on its victim.
class ArcherPilot final : public playtest::ThrowerPilot<Archer> {
 public:
  using ThrowerPilot::ThrowerPilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Archer>();
    const Archer* rival = victim();
    if (self == nullptr || rival == nullptr) return false;
    if (!button_down()) return random().one_in(25);
    // A whole turn at full charge has shown no opening, so a weaker shot must do.
    if (frames_unchanged() > 140) return false;

    const Angle aim = self->aim() + self->turn() * kLead;
    const double speed = self->charge() * Archer::kImpulsePerCharge / Arrow::kMass;
    const Vec2 start = self->position + polar(Archer::kReach, aim);
    return miss(start, polar(speed, aim), rival->position) > 35;
  }

  [[nodiscard]] bool in_the_way(Vec2 point) const override {
    return room().find<Wall>([point](const Wall& wall) { return wall.bounds().contains(point); }) !=
           nullptr;
  }
};

const playtest::PilotOfGame<ArcherPilot> kPilot(11);

}  // namespace
}  // namespace kandoria::arqueros
