#include "games/10_warriors/warrior.h"
#include "playtest/thrower_pilot.h"

namespace kandoria::warriors {
namespace {

// Stops the swing when it points the right way, then charges until the throw would reach.
class WarriorPilot final : public playtest::ThrowerPilot<Warrior> {
 public:
  using ThrowerPilot::ThrowerPilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Warrior>();
    const Warrior* rival = victim();
    if (self == nullptr || rival == nullptr || !self->armed()) return false;

    const auto miss_with = [&](Angle aim, int charge) {
      return miss(self->position + polar(Warrior::kReach, aim),
                  polar(charge * Mace::kImpulsePerCharge / Mace::kMass, aim), rival->position);
    };
    if (!button_down()) {
      return miss_with(self->aim() + self->swing() * kLead, random().whole(60, 100)) < 35;
    }
    return self->charge() < Warrior::kFullCharge &&
           miss_with(self->aim(), self->charge() + 5 * kLead) > 35;
  }
};

const playtest::PilotOfGame<WarriorPilot> kPilot(10);

}  // namespace
}  // namespace kandoria::warriors
