#include <algorithm>

#include "games/06_tanques/arena.h"
#include "games/06_tanques/tank.h"
#include "games/kit/solid_prop.h"
#include "playtest/pilot.h"

namespace kandoria::tanques {
namespace {

// Drives at whichever rival comes before its gun until it has fired, and turns away from what
// blocks its way.
class TankPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Tank>();
    if (self == nullptr || blocked(*self)) return false;
    if (button_down()) return frames_unchanged() < 32 || aims_at_rival(*self);
    // After a whole turn without a clear way, any way out will do.
    return aims_at_rival(*self) || (frames_unchanged() > 90 && random().one_in(20));
  }

  [[nodiscard]] static bool aims_at_rival(const Tank& self) {
    return std::ranges::any_of(self.room().all<Tank>(), [&](const Tank& rival) {
      const Angle off = playtest::off_course(self.angle, self.position, rival.position);
      return &rival != &self && off < 12_deg && !behind_cover(self, rival);
    });
  }

  // Shells fly over the ice holes, so they hide nobody.
  [[nodiscard]] static bool behind_cover(const Tank& self, const Tank& rival) {
    const auto covers = [](const SolidProp& prop) {
      return dynamic_cast<const IceHole*>(&prop) == nullptr;
    };
    for (double part = 0.1; part < 0.95; part += 0.05) {
      const Vec2 point = lerp(self.position, rival.position, part);
      if (self.room().nearest<SolidProp>(point, covers)->bounds().contains(point)) return true;
    }
    return false;
  }

  [[nodiscard]] bool blocked(const Tank& self) const {
    const Vec2 ahead = self.position + polar(Tank::kRadius + 24, self.angle);
    return !kScreen.grown(-50).contains(ahead) ||
           room().nearest<SolidProp>(ahead)->distance_to(ahead) < 10;
  }
};

const playtest::PilotOfGame<TankPilot> kPilot(6);

}  // namespace
}  // namespace kandoria::tanques
