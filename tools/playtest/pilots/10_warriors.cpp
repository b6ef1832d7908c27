/*
 * Times press and release by forecasting throws with miss(). With the button up it tests the
 * coming aim at a guessed charge; with it down, the present aim at the charge soon to be reached.
 * Without a victim or an armed warrior it asks for the button up.
 */
#include "games/10_warriors/obstacles.h"
#include "games/10_warriors/warrior.h"
#include "playtest/thrower_pilot.h"

namespace kandoria::warriors {
namespace {

// Stops the swing when it points the right way, then charges until the throw would reach.
class WarriorPilot final : public playtest::ThrowerPilot<Warrior> {
 public:
  using ThrowerPilot::ThrowerPilot;

 private:
  static constexpr double kNearEnough = 35;

  bool wants_button_down() override {
    const auto* self = own<Warrior>();
    const Warrior* rival = victim();
    if (self == nullptr || rival == nullptr || !self->armed()) return false;

    const auto miss_with = [&](Angle aim, int charge) {
      return miss(self->position + polar(Warrior::kReach, aim),
                  polar(charge * Mace::kImpulsePerCharge / Mace::kMass, aim), rival->position);
    };
    if (!button_down()) {
      // The charge is guessed anew on each call, so an aim refused at 60 may pass at 90 on the
      // next.
      return miss_with(self->aim() + self->swing() * kLead, random().whole(60, 100)) < kNearEnough;
    }
    // Full charge ends the hold even if no throw would come near.
    return self->charge() < Warrior::kFullCharge &&
           miss_with(self->aim(), self->charge() + Warrior::kChargeStep * kLead) > kNearEnough;
  }

  [[nodiscard]] bool in_the_way(Vec2 point) const override {
    return room().find<Block>(
               [point](const Block& block) { return block.bounds().contains(point); }) != nullptr;
  }
};

const playtest::PilotOfGame<WarriorPilot> kPilot(10);

}  // namespace
}  // namespace kandoria::warriors
