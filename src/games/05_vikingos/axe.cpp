#include "games/05_vikingos/axe.h"

#include <algorithm>

#include "assets/05_vikingos.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "effects/solids.h"
#include "games/05_vikingos/rock.h"
#include "games/05_vikingos/viking.h"
#include "games/kit/spin.h"
#include "match_frame/player_button.h"

namespace kandoria::vikingos {
namespace {

constexpr int kMostKnocks = 10;
constexpr int kShards = 50;
constexpr double kOutOfSight = -32;
constexpr double kRadius = 22;
// An axe let go nearer than this to a viking riding past its thrower would meet it before anyone
// could see it fly: it flies past that viking, as it does past its thrower, until it is this far
// clear of it.
constexpr double kBeside = 60;
// An axe let go inside a passing rider that is still inside it by then is drifting along with it,
// and shatters against it.
constexpr int kLongestPass = 10;
constexpr std::array kClashSounds{&snd_choquehachas1, &snd_choquehachas2};

struct AxeSlot {
  TypeName type;
  TypeName follower;
};

constexpr PerSlot<AxeSlot> kAxes{{
    {"obj_proyectil1", "obj_proyectil1_inv"},
    {"obj_proyectil2", "obj_proyectil2_inv"},
    {"obj_proyectil3", "obj_proyectil3_inv"},
    {"obj_proyectil4", "obj_proyectil4_inv"},
    {"obj_proyectil5", "obj_proyectil5_inv"},
    {"obj_proyectil6", "obj_proyectil6_inv"},
}};

}  // namespace

Axe::Axe(Viking& thrower)
    : ThrownWeapon(kAxes[thrower.slot()].type, kAxes[thrower.slot()].follower, thrower) {}

void Axe::created() {
  sprite = &slot().sprite(kAxeSprites);
  depth = layer::kEffects - 1;  // in front of its own trail
  add_body({.shape = Shape::circle(kRadius),
            .mass = kMass,
            .inertia = inertia_for(kTorque, 15_deg),
            .friction = 0,
            .bounce = 0.6,
            .bullet = true});
  collides_with<Rock>().then([this](const Rock& rock) { bounce(rock.knock()); });
  collides_with<Wall>().then([this] { bounce(snd_hachapared); });
  collides_with<PlayerButton>().then([this] { bounce(snd_hachapared); });
  collides_with<ScoringSolid>().then([this] { remove(); });
  senses<Axe>()
      .only_if([this](const Axe& other) { return other.slot() > slot(); })
      .then(&Axe::clash_with);
  for (Viking& viking : room().all<Viking>()) {
    if (viking.slot() != slot() && beside(viking)) let_go_beside_.emplace_back(viking);
  }
}

bool Axe::beside(const Player& viking) const {
  return viking.distance_to(position) < kRadius + kBeside;
}

bool Axe::passing_through(const Player& viking) const {
  return std::ranges::any_of(let_go_beside_,
                             [&](const Ref<Player>& rider) { return rider.get() == &viking; });
}

void Axe::removed() {
  if (position.y <= kOutOfSight) return;
  burst(room(), obj_particulasmaslentas, kShards, sprite_area(),
        {&spr_part_neutra, &spr_part_humo1, &spr_part_chispa});
  play(snd_hachasedestruye);
}

void Axe::step() {
  std::erase_if(let_go_beside_,
                [this](const Ref<Player>& rider) { return !rider || !beside(*rider); });
  const bool drifting_inside = std::ranges::any_of(
      let_go_beside_, [this](const Ref<Player>& rider) { return overlaps(*rider); });
  if (drifting_inside && room().frames_run() - birth_frame() > kLongestPass) {
    remove();
    return;
  }
  carry_follower();
  if (golpes >= kMostKnocks) remove();
  leave_trail();
}

void Axe::strike_thrower(Player& thrower) {
  static_cast<Viking&>(thrower).lose_a_point(*this);
  burst(room(), obj_particulas, kShards, sprite_area(),
        {&spr_part_humo1, &spr_part_humo2, &spr_part_madera1});
  remove();
}

void Axe::bounce(const Sound& knock) {
  play(knock);
  ++golpes;
}

void Axe::clash_with(Axe& other) {
  play(kClashSounds);
  other.remove();
  remove();
}

}  // namespace kandoria::vikingos
