#include "games/07_sumo/ring.h"
#include "games/07_sumo/wrestler.h"
#include "playtest/pilot.h"

namespace kandoria::sumo {
namespace {

constexpr double kEdgeMargin = 52;  // how far short of the edge it stops, ahead of its front

// Walks at the nearest free rival, stops short of the edge, and drums once it is locked.
class SumoPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Wrestler>();
    if (self == nullptr) return false;
    if (self->locked()) return mash();

    const auto* rival = room().nearest<Wrestler>(self->position, [&](const Wrestler& other) {
      return &other != self && !other.locked() && !other.out();
    });
    if (rival == nullptr) return false;

    const Vec2 ahead = self->position + polar(60, self->front());
    if (distance(ahead, kRingCentre) > kRingEdgeRadius - kEdgeMargin) return false;
    const Angle off = playtest::off_course(self->front(), self->position, rival->position);
    return off < (button_down() ? 35_deg : 14_deg);
  }
};

const playtest::PilotOfGame<SumoPilot> kPilot(7);

}  // namespace
}  // namespace kandoria::sumo
