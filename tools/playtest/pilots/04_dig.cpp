#include "games/04_dig/ball.h"
#include "playtest/pilot.h"

namespace kandoria::dig {
namespace {

// Watches its ball, and ducks as soon as it has taken in that the ball is falling.
class MolePilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* ball = own<Ball>();
    if (ball == nullptr) return false;
    const bool falling = ball->position.y > std::exchange(last_y_, ball->position.y);
    frames_falling_ = falling ? frames_falling_ + 1 : 0;
    if (frames_falling_ == 1) reaction_ = random().whole(11, 19);
    return falling && frames_falling_ >= reaction_;
  }

  double last_y_ = kScreen.bottom;
  int frames_falling_ = 0;
  int reaction_ = 0;
};

const playtest::PilotOfGame<MolePilot> kPilot(4);

}  // namespace
}  // namespace kandoria::dig
