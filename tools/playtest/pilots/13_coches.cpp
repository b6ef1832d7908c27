#include <algorithm>

#include "games/13_coches/car.h"
#include "playtest/pilot.h"

namespace kandoria::coches {
namespace {

constexpr Vec2 kInfield{640, 340};
constexpr std::array<Vec2, 11> kRacingLine{{{1000, 540},
                                            {1070, 420},
                                            {1040, 170},
                                            {900, 110},
                                            {560, 150},
                                            {400, 180},
                                            {290, 225},
                                            {205, 330},
                                            {205, 490},
                                            {330, 600},
                                            {600, 570}}};

// Follows the racing line. It can only turn left, so it puts up with a course that is somewhat too
// far left before it spins all the way round.
class CarPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Car>();
    if (self == nullptr) return false;
    under_way_ = under_way_ || button_down();
    if (!under_way_) return true;  // a car does not turn before its first press
    if (button_down() && frames_unchanged() > 150 && self->speed() < 0.5) return false;  // stuck

    const Angle to_left = turn_between(self->angle, direction(self->position, next_mark(*self)));
    return to_left > -60_deg && to_left < (button_down() ? 32_deg : 24_deg);
  }

  // The first point of the line that is well ahead, seen from the infield.
  static Vec2 next_mark(const Car& car) {
    const Angle here = direction(kInfield, car.position);
    return std::ranges::min(kRacingLine, {}, [&](Vec2 mark) {
      const Angle ahead = turn_between(here, direction(kInfield, mark));
      return ahead > 0_deg && distance(car.position, mark) > 110 ? ahead : 360_deg;
    });
  }

  bool under_way_ = false;
};

const playtest::PilotOfGame<CarPilot> kPilot(13);

}  // namespace
}  // namespace kandoria::coches
