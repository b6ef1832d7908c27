#include <algorithm>
#include <cmath>

#include "games/18_spring/agent.h"
#include "playtest/pilot.h"

namespace kandoria::spring {
namespace {

constexpr double kLongestJump = 256;  // on the level, as tries teach
constexpr double kTakeOffSlope = 2.3;

// Looks at the next foothold, judges the squash for it by eye, and lets go there.
class SpringPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Agent>();
    if (self == nullptr || !self->standing() || self->speed() > 0) {
      frames_to_look_ = random().whole(5, 30);
      misjudgement_ = random().real(0.86, 1.08);
      return false;
    }
    if (frames_to_look_-- > 0) return false;
    const double strength = 2 * (1 - self->scale.y);
    return strength < std::min(strength_for(next_foothold(*self)) * misjudgement_, 0.99);
  }

  [[nodiscard]] Vec2 next_foothold(const Agent& self) const {
    const Instance* foothold = room().nearest<Platform>(self.position, [&](const Platform& other) {
      return other.bounds().left > self.position.x + 20;
    });
    if (foothold != nullptr) return foothold->position - self.position;
    // A door taller than a figure is aimed at where it stands level with the figure.
    const Instance* door = room().oldest<ExitDoor>();
    if (door == nullptr) return {};
    const Rect span = door->bounds();
    return Vec2{door->position.x, std::clamp(self.position.y, span.top, span.bottom)} -
           self.position;
  }

  // From 0 to 1. A rise asks for as much as a longer jump on the level.
  static double strength_for(Vec2 way) {
    const double level_share = std::max(1 + way.y / (kTakeOffSlope * way.x), 0.1);
    return std::sqrt(way.x / level_share / kLongestJump);
  }

  int frames_to_look_ = 0;
  double misjudgement_ = 1;
};

const playtest::PilotOfGame<SpringPilot> kPilot(18);

}  // namespace
}  // namespace kandoria::spring
