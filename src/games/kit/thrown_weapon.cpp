#include "games/kit/thrown_weapon.h"

#include "assets/effects.h"
#include "effects/particles.h"

namespace kandoria {
namespace {

constexpr double kClearance = 50;
constexpr Vec2 kTrailSize{60, 60};

}  // namespace

class ThrownWeapon::Follower final : public Actor {
 public:
  explicit Follower(ThrownWeapon& weapon) : Actor(weapon.follower_type_), weapon_(weapon) {}

 private:
  void created() override {
    add_body({.shape = weapon_->body().spec().shape});  // falls as the weapon does
    senses<Player>()
        .only_if([this](const Player& other) { return weapon_ && other.slot() == weapon_->slot(); })
        .then([this](Player& thrower) { weapon_->strike_thrower(thrower); });
  }
  void step() override {
    if (!weapon_) remove();
  }

  Ref<ThrownWeapon> weapon_;
};

void ThrownWeapon::carry_follower() {
  // A thrower that is gone is infinitely far away.
  if (!invisible && (!thrower_ || distance_to(*thrower_) > kClearance)) {
    invisible = create<Follower>(position, *this);
  }
  if (!invisible) return;
  invisible->position = position;
  invisible->velocity = velocity;  // so that it keeps up through the movement still to come
}

void ThrownWeapon::leave_trail() const {
  burst(room(), obj_particulas_sinfisica, 2, Rect::around(position, kTrailSize),
        {&spr_part_neutra, &spr_part_humo1, &spr_part_humo2});
}

}  // namespace kandoria
