/*
 * With the button up, each call first seeks a rival to shoot and otherwise considers a walk,
 * storing in walk_frames_ how long a press made now may last. With it down, only that limit and
 * the ground ahead decide. Both shots and walks rely on open_ahead(), which probes along the gun's
 * line.
 */
#include <algorithm>

#include "games/16_paintball/shooter.h"
#include "games/kit/solid_prop.h"
#include "playtest/pilot.h"

namespace kandoria::paintball {
namespace {

// Shoots whenever its gun sweeps over a rival in plain sight. With nobody to shoot at, it takes a
// short walk over open ground.
class PaintballPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Shooter>();
    if (self == nullptr) return false;
    if (button_down()) return frames_unchanged() < walk_frames_ && open_ahead(*self, 70);

    if (aims_at_rival(*self)) {
      walk_frames_ = random().whole(2, 20);
      return true;
    }
    walk_frames_ = random().whole(30, 70);
    // The one-in-eight chance varies the start of a walk once 90 frames have gone by unchanged.
    return frames_unchanged() > 90 && open_ahead(*self, 150) && random().one_in(8);
  }

  [[nodiscard]] bool aims_at_rival(const Shooter& self) const {
    return std::ranges::any_of(room().all<Shooter>(), [&](const Shooter& rival) {
      const Angle off = playtest::off_course(self.angle, self.position, rival.position);
      return &rival != &self && off < 8_deg &&
             open_ahead(self, distance(self.position, rival.position));
    });
  }

  [[nodiscard]] bool open_ahead(const Shooter& self, double reach) const {
    // Probes at 50, 70, 90 and so on: a reach of 70 tests two points, while one below 50 tests
    // none and counts as open.
    for (double out = 50; out <= reach; out += 20) {
      const Vec2 point = self.position + polar(out, self.angle);
      if (!kScreen.grown(-50).contains(point)) return false;
      if (room().nearest<SolidProp>(point)->bounds().contains(point)) return false;
    }
    return true;
  }

  int walk_frames_ = 0;
};

const playtest::PilotOfGame<PaintballPilot> kPilot(16);

}  // namespace
}  // namespace kandoria::paintball
