#include "games/22_vaqueros/bullet.h"
#include "games/22_vaqueros/cowboy.h"
#include "playtest/pilot.h"

namespace kandoria::vaqueros {
namespace {

// Whether a shot, flying straight on, meets the walking cowboy within so many frames.
bool meets(Vec2 shot, Vec2 velocity, const Cowboy& cowboy, double frames) {
  const Vec2 gap = cowboy.position - shot;
  const Vec2 closing = velocity - cowboy.stride();
  const double when = dot(gap, closing) / dot(closing, closing);
  return when > 0 && when < frames && distance(closing * when, gap) < 40;
}

// Fires when a rival is walking into the line, or now and then on the off chance of a ricochet.
// While it reloads, it turns away from a bullet that is coming.
class CowboyPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* self = own<Cowboy>();
    if (self == nullptr || button_down()) return false;
    return self->loaded() ? has_a_shot(*self) || random().one_in(120) : in_danger(*self);
  }

  [[nodiscard]] bool has_a_shot(const Cowboy& self) const {
    const Vec2 shot = Bullet::line_of_fire(slot()) * Bullet::kMuzzleSpeed;
    return room().find<Cowboy>([&](const Cowboy& rival) {
      return &rival != &self && meets(self.muzzle(), shot, rival, 90);
    }) != nullptr;
  }

  [[nodiscard]] bool in_danger(const Cowboy& self) const {
    return room().find<Bullet>([&](const Bullet& bullet) {
      return meets(bullet.position, bullet.velocity, self, 30);
    }) != nullptr;
  }
};

const playtest::PilotOfGame<CowboyPilot> kPilot(22);

}  // namespace
}  // namespace kandoria::vaqueros
