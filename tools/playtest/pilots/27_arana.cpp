/*
 * Steers a spider by redrawing a target height at random moments and pressing while the spider is
 * about to sink below it. Candidate heights are tried outwards from the spider, each against the
 * lances in the room.
 */
#include "games/27_arana/lance.h"
#include "games/27_arana/spider.h"
#include "playtest/pilot.h"

namespace kandoria::arana {
namespace {

// Every so often picks the nearest height that no coming lance threatens, and hovers there.
class SpiderPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  static constexpr double kSight = 420;
  static constexpr double kBerth = 70;
  static constexpr double kLanceLength = 100;

  bool wants_button_down() override {
    const auto* self = own<Spider>();
    if (self == nullptr) return false;
    if (random().one_in(12)) height_ = safe_height(self->position);
    return self->position.y + 6 * self->velocity.y > height_;
  }

  [[nodiscard]] double safe_height(Vec2 from) const {
    // At equal distance the larger y is tried first, and if every height is threatened the present
    // one stays.
    for (double away = 0; away < 300; away += 20) {
      for (const double y : {from.y + away, from.y - away}) {
        if (y > Spider::kHighest && y < 660 && !threatened({from.x, y})) return y;
      }
    }
    return from.y;
  }

  [[nodiscard]] bool threatened(Vec2 place) const {
    return room().find<Lance>([place](const Lance& lance) {
      // Positive while the place is still before the lance: flying left from x 500 towards 200,
      // -300 * -1 gives 300.
      const double ahead = (place.x - lance.position.x) * std::copysign(1, lance.flight().speed);
      return kScreen.overlaps(lance.bounds()) && ahead > -kLanceLength && ahead < kSight &&
             std::abs(place.y - lance.position.y) < kBerth;
    });
  }

  double height_ = kScreen.centre().y;
};

const playtest::PilotOfGame<SpiderPilot> kPilot(27);

}  // namespace
}  // namespace kandoria::arana
