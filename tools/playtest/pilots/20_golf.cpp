#include <cmath>

#include "games/20_golf/ball.h"
#include "games/20_golf/course.h"
#include "games/20_golf/island.h"
#include "playtest/pilot.h"

namespace kandoria::golf {
namespace {

// Waits for a lob that would come down on the green, and judges its power by eye.
class GolfPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Golfer>();
    if (self == nullptr) return false;
    const Ball* ball = nearest_ball(room(), slot(), self->tee());
    const auto* island = room().oldest<Island>();
    const auto* hole = room().newest<Hole>();
    if (ball == nullptr || !ball->ready() || island == nullptr || !island->standing()) return false;

    const double run = std::abs(hole->position.x - ball->position.x) - roll_;
    const double rise = ball->position.y - hole->position.y;
    // The ball leaves the tee a little flatter than the arrow points.
    const Vec2 heading = scaled(polar(1, ball->aim()), {slot().inward(), -1 / 1.2});
    const double fall = run * heading.y / heading.x - rise;

    if (!button_down()) {
      roll_ = random().real(5, 45);
      misjudgement_ = random().real(0.9, 1.1);
      return frames_unchanged() > 25 && fall > 0.5 * run + std::max(rise, 0.0);
    }
    const double speed = run / heading.x * std::sqrt(kGravity / (2 * std::max(fall, 1.0)));
    constexpr int kAnticipation = 10;
    return frames_unchanged() < 40 &&
           self->power() + kAnticipation < misjudgement_ * speed / Ball::kSpeedPerPower;
  }

  double roll_ = 25;  // how far short of the hole it means to land
  double misjudgement_ = 1;
};

const playtest::PilotOfGame<GolfPilot> kPilot(20);

}  // namespace
}  // namespace kandoria::golf
