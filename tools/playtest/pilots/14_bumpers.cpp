#include "games/14_bumpers/bumper.h"
#include "games/14_bumpers/pickups.h"
#include "playtest/pilot.h"

namespace kandoria::bumpers {
namespace {

// Steers back when it is sliding towards the edge. Otherwise it goes for the nearest rival if it is
// armed or that one is near the edge, and else for the nearest pickup.
class BumperPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Bumper>();
    if (self == nullptr) return false;
    const auto off = [self](Vec2 point) {
      return playtest::off_course(self->angle, self->position, point);
    };

    const Vec2 sliding_to = self->position + self->velocity * 30;
    if (!kScreen.grown(-50).contains(sliding_to)) return off(kScreen.centre()) < 60_deg;

    const Instance* goal = nearest_rival<Bumper>(self->position);
    if (goal == nullptr) return false;
    const bool worth_ramming = !kScreen.grown(-110).contains(goal->position);
    if (!self->armed() && !worth_ramming) {
      if (const auto* weapon = room().nearest<WeaponPickup>(self->position)) goal = weapon;
      goal = playtest::nearer(self->position, goal, room().oldest<RingPickup>());
    }
    return off(goal->position) < (button_down() ? 30_deg : 14_deg);
  }
};

const playtest::PilotOfGame<BumperPilot> kPilot(14);

}  // namespace
}  // namespace kandoria::bumpers
