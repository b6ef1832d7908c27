#include "games/24_box/boxer.h"
#include "playtest/pilot.h"

namespace kandoria::box {
namespace {

// Walks at the nearest rival who is free to fight, or else at any, and drums in a clinch.
class BoxerPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Boxer>();
    if (self == nullptr || self->stunned()) return false;
    if (self->in_clinch()) return mash();

    const auto* rival = room().nearest<Boxer>(
        self->position, [&](const Boxer& other) { return &other != self && other.free(); });
    if (rival == nullptr) rival = nearest_rival<Boxer>(self->position);
    if (rival == nullptr) return false;

    // After a win the aim stands still, until a press and a release set it turning.
    const bool aim_stuck = !button_down() && self->aim() == last_aim_;
    last_aim_ = self->aim();
    const Angle off = playtest::off_course(self->aim(), self->position, rival->position);
    return aim_stuck || off < (button_down() ? 40_deg : 16_deg);
  }

  Angle last_aim_ = -1_deg;
};

const playtest::PilotOfGame<BoxerPilot> kPilot(24);

}  // namespace
}  // namespace kandoria::box
