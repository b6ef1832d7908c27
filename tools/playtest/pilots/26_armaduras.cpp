#include <cmath>

#include "games/26_armaduras/armour.h"
#include "games/26_armaduras/ball.h"
#include "playtest/pilot.h"

namespace kandoria::armaduras {
namespace {

constexpr double kSwordReach = 88;

// Needs a moment to notice a ball in its lane, then strikes when it judges it to be nearly there.
class ArmoursPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Armour>();
    if (self == nullptr) return false;
    const auto* ball = room().nearest<Ball>(self->position, [&](const Ball& any) {
      const Vec2 way = self->position - any.position;
      return std::abs(way.y) < 60 && way.x * any.velocity.x > 0;
    });
    if (ball == nullptr) return false;

    if (ball->id() != watched_) {
      watched_ = ball->id();
      frames_to_notice_ = random().whole(8, 16);
      lead_ = random().real(0, 13);
    }
    if (frames_to_notice_-- > 0 || !self->charged()) return false;
    const double gap = std::abs(ball->position.x - self->position.x) - kSwordReach;
    return !button_down() && gap < lead_ * ball->speed();
  }

  std::int64_t watched_ = 0;
  int frames_to_notice_ = 0;
  double lead_ = 0;  // frames
};

const playtest::PilotOfGame<ArmoursPilot> kPilot(26);

}  // namespace
}  // namespace kandoria::armaduras
