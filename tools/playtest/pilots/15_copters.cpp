#include "games/15_copters/castaway.h"
#include "games/15_copters/copter.h"
#include "playtest/pilot.h"

namespace kandoria::copters {
namespace {

// Holds its board at the height of the next castaway, and otherwise makes for a gap between two
// buttons.
class CoptersPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Copter>();
    if (self == nullptr) return false;
    if (giving_way(*self)) return false;

    const auto ahead = [&](const Instance& other) {
      return (other.position.x - self->board()->position.x) * slot().inward() > -20;
    };
    const auto* castaway = room().nearest<Castaway>(
        self->position, [&](const Castaway& other) { return !other.carrier() && ahead(other); });

    if (random().one_in(60)) misjudgement_ = random().real(-25, 25);
    if (std::abs(self->position.x - kScreen.centre().x) < 20) gap_ = random().pick({205, 520, 520});
    constexpr double kBoardBelow = 50;
    constexpr double kFramesAhead = 14;
    const double wanted = castaway != nullptr ? castaway->position.y - kBoardBelow : gap_;
    const bool too_low =
        self->position.y + self->velocity.y * kFramesAhead > wanted + misjudgement_;
    return too_low || std::abs(self->velocity.x) < 1;
  }

  // Pushing into a jam gets nowhere, so after a while it lets go and tries again.
  bool giving_way(const Copter& self) {
    if (frames_giving_way_ > 0) return --frames_giving_way_ > 0;
    frames_held_up_ = self.velocity.x * slot().inward() < 1 ? frames_held_up_ + 1 : 0;
    if (frames_held_up_ > 90) {
      frames_held_up_ = 0;
      frames_giving_way_ = random().whole(20, 90);
    }
    return false;
  }

  double gap_ = 520;
  double misjudgement_ = 0;
  int frames_held_up_ = 0;
  int frames_giving_way_ = 0;
};

const playtest::PilotOfGame<CoptersPilot> kPilot(15);

}  // namespace
}  // namespace kandoria::copters
