#include "games/03_lenador/log.h"
#include "games/03_lenador/lumberjack.h"
#include "playtest/pilot.h"

namespace kandoria::lenador {
namespace {

// Jumps so as to be at the top as a log passes, and misjudges each log a little. It watches only
// the side of the mill it stands by: a log behind its back has passed somebody and is on its way
// into the lake.
class LumberjackPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  static constexpr Range kFramesAhead{13, 27};

  bool wants_button_down() override {
    const auto* self = own<Lumberjack>();
    if (self == nullptr) return false;
    if (button_down()) {
      frames_ahead_ = random().real(kFramesAhead);
      return false;
    }
    const auto* mill = room().nearest<Ramp>(self->position);
    const double ahead = mill == nullptr ? 0 : mill->position.x - self->position.x;
    return room().find<Log>([&](const Log& log) {
      const double gap = self->position.x - log.position.x;
      return gap * log.velocity.x > 0 && gap * ahead < 0 && gap / log.velocity.x < frames_ahead_;
    });
  }

  double frames_ahead_ = random().real(kFramesAhead);
};

const playtest::PilotOfGame<LumberjackPilot> kPilot(3);

}  // namespace
}  // namespace kandoria::lenador
