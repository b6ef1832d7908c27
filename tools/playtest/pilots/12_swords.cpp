#include <algorithm>

#include "games/12_swords/fighter.h"
#include "games/12_swords/sword.h"
#include "playtest/thrower_pilot.h"

namespace kandoria::swords {
namespace {

// Throws when the pointer bears on a spot a few steps ahead of its victim.
class FighterPilot final : public playtest::ThrowerPilot<Fighter> {
 public:
  using ThrowerPilot::ThrowerPilot;

 private:
  static constexpr double kCloseEnough = 35;
  static constexpr int kFramesForeseen = 25;  // of its victim's walk

  bool wants_button_down() override {
    const auto* self = own<Fighter>();
    const Fighter* rival = victim();
    if (self == nullptr || rival == nullptr || !self->armed() || button_down()) return false;

    const Vec2 velocity = polar(Sword::kSpeed, self->aim() + self->turn() * kLead);
    const auto place = [&](int frames) {
      return rival->position + rival->stride() * std::min(frames, kFramesForeseen);
    };
    return miss(self->position + self->stride() * kLead, velocity, place) < kCloseEnough;
  }
};

const playtest::PilotOfGame<FighterPilot> kPilot(12);

}  // namespace
}  // namespace kandoria::swords
