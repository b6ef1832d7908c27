#include "games/17_sapitos/insect.h"
#include "playtest/pilot.h"

namespace kandoria::sapitos {
namespace {

// Shoots when its pointer is about to pass a fly within reach. It does not look out for rockets.
class SapitosPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Frog>();
    if (self == nullptr) return false;
    const Angle coming_aim = self->aim() + (self->aim() - last_aim_) * 2;
    last_aim_ = self->aim();
    if (!self->ready() || button_down()) return false;

    return room().find<Insect>([&](const Insect& insect) {
      const Vec2 ahead = insect.position + Vec2{insect.velocidad * 6, 0};
      return insect.fly() && !insect.caught() && distance(self->position, ahead) < 220 &&
             playtest::off_course(coming_aim, self->position, ahead) < 20_deg;
    }) != nullptr;
  }

  Angle last_aim_;
};

const playtest::PilotOfGame<SapitosPilot> kPilot(17);

}  // namespace
}  // namespace kandoria::sapitos
