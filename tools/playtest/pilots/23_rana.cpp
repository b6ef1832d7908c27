#include "games/23_rana/frog.h"
#include "playtest/pilot.h"

namespace kandoria::rana {
namespace {

constexpr double kReach = 160;

// Waits until it faces a free log further on, or the jetty, then crouches fully and jumps. Its
// eye is a little off, by a new amount for each jump.
class FrogPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Frog>();
    if (self == nullptr) return false;
    if (self->in_flight()) {
      misjudged_ = {random().real(-12, 12)};
      return false;
    }
    if (button_down()) return self->scale.x > 0.72;

    const Angle aim = self->angle + misjudged_;
    if (room().oldest<Goal>()->distance_to(self->position) < kReach) {
      return abs(turn_between(aim, 0_deg)) < 12_deg;
    }
    return room().find<Log>([&](const Log& log) {
      const Vec2 hop = log.position - self->position;
      return hop.x > 50 && hop.length() < kReach && !taken(log) &&
             abs(turn_between(aim, direction(hop))) < 5_deg;
    }) != nullptr;
  }

  // A rival sits on it, or is crouching or flying towards it.
  [[nodiscard]] bool taken(const Log& log) const {
    return room().find<Frog>([&](const Frog& rival) {
      const Vec2 hop = log.position - rival.position;
      const bool set_on_it = (rival.in_flight() || rival.scale.x < 1) && hop.length() < kReach &&
                             abs(turn_between(rival.angle, direction(hop))) < 15_deg;
      return rival.slot() != slot() && (hop.length() < 60 || set_on_it);
    }) != nullptr;
  }

  Angle misjudged_{random().real(-12, 12)};
};

const playtest::PilotOfGame<FrogPilot> kPilot(23);

}  // namespace
}  // namespace kandoria::rana
