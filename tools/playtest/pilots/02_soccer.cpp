#include "games/02_soccer/ball.h"
#include "games/02_soccer/footballer.h"
#include "playtest/pilot.h"

namespace kandoria::soccer {
namespace {

// Runs at the ball. Either goal will do, so it only leans its kick towards the one it is facing.
class SoccerPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Footballer>();
    if (self == nullptr) return false;
    const auto* ball = room().oldest<Ball>();
    if (ball->scored()) return false;
    // Nobody follows every rebound of a ball that rattles about in a scrum.
    if (button_down() && frames_unchanged() < 12) return true;

    const Vec2 meeting = ball->position + ball->velocity * 6;
    const Vec2 goal{meeting.x < self->position.x ? 180.0 : 1100.0, 368};
    const Vec2 aim = meeting + polar(28, direction(goal, meeting));
    const Angle off = playtest::off_course(self->front(), self->position, aim);
    return off < (button_down() ? 40_deg : 14_deg);
  }
};

const playtest::PilotOfGame<SoccerPilot> kPilot(2);

}  // namespace
}  // namespace kandoria::soccer
