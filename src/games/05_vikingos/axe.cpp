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
// An axe let go nearer than this to a viking riding past its thrower could meet it before anyone
// had seen it fly: it flies through that viking, as it does through its thrower, for as long as it
// has not been seen flying, and through to the other side if it is inside the viking by then. After
// that it strikes that viking like any other.
constexpr double kBeside = 60;
constexpr int kUnseenFrames = 4;
// An axe let go inside a passing rider may come out of it and meet it again while the rider is
// still riding past: it flies through that rider for this long. One let go inside or beside a
// rider that is still inside it by then is drifting along with it, and shatters against it.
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
    if (viking.slot() == slot() || !beside(viking)) continue;
    let_go_beside_.push_back({viking, overlaps(viking) ? kLongestPass : kUnseenFrames});
  }
}

bool Axe::beside(const Player& viking) const {
  return viking.distance_to(position) < kRadius + kBeside;
}

bool Axe::passing_through(const Player& viking) const {
  return std::ranges::any_of(
      let_go_beside_, [&](const Passing& passing) { return passing.rider.get() == &viking; });
}

void Axe::removed() {
  if (position.y <= kOutOfSight) return;
  burst(room(), obj_particulasmaslentas, kShards, sprite_area(),
        {&spr_part_neutra, &spr_part_humo1, &spr_part_chispa});
  play(snd_hachasedestruye);
}

void Axe::step() {
  std::erase_if(let_go_beside_, [this](const Passing& passing) {
    return !passing.rider || (age() > passing.frames && !overlaps(*passing.rider));
  });
  const bool drifting_inside = std::ranges::any_of(
      let_go_beside_, [this](const Passing& passing) { return overlaps(*passing.rider); });
  if (drifting_inside && age() > kLongestPass) {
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
