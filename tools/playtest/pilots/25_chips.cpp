#include <algorithm>

#include "games/25_chips/chip.h"
#include "games/25_chips/hole.h"
#include "playtest/pilot.h"

namespace kandoria::chips {
namespace {

constexpr double kSlidePerCharge = 5.6;  // as a few flicks teach
constexpr double kStrikingDistance = 330;
constexpr Angle kHandLag = 6_deg;

// Waits for its aim to come round to the nearest rival, and flicks hard if that is near and softly
// if it is far. If a hole lies in the way, it first moves to one side.
class ChipsPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Chip>();
    const auto* rival = self != nullptr ? nearest_rival<Chip>(self->position) : nullptr;
    if (rival == nullptr || !self->at_rest()) return false;
    if (button_down()) return self->charge() * kSlidePerCharge < slide_;

    const Angle heading = self->aim() + kHandLag;
    const Angle off = playtest::off_course(heading, self->position, rival->position);
    const double gap = distance(self->position, rival->position);
    const bool blocked = !safe(*self, rival->position - self->position);
    if (blocked ? off > 70_deg : off > 3_deg) return false;

    slide_ = blocked || gap > kStrikingDistance ? gap / 2 : gap + random().real(150, 450);
    slide_ = std::min(slide_, 99 * kSlidePerCharge);
    return !blocked || safe(*self, polar(slide_ + 60, heading));
  }

  [[nodiscard]] bool safe(const Chip& self, Vec2 way) const {
    constexpr int kGlances = 12;
    return !room().find<Hole>([&](const Hole& hole) {
      for (int i = 1; i <= kGlances; ++i) {
        if (self.overlaps(hole, way * i / kGlances)) return true;
      }
      return false;
    });
  }

  double slide_ = 0;  // how far it means the chip to go, were nothing in its way
};

const playtest::PilotOfGame<ChipsPilot> kPilot(25);

}  // namespace
}  // namespace kandoria::chips
