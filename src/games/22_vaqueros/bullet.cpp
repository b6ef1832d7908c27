#include "games/22_vaqueros/bullet.h"

#include "assets/22_vaqueros.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "effects/solids.h"
#include "games/22_vaqueros/obstacles.h"
#include "match_frame/player_button.h"

namespace kandoria::vaqueros {
namespace {

constexpr double kLaunchImpulse = 1000;
constexpr double kSpentSpeed = 2;
constexpr double kBarrelBraking = 5;
constexpr int kBurstParticles = 30;
constexpr int kTrailParticles = 2;
constexpr Vec2 kTrailSpread{30, 30};

// A shot carries across the street and back, and is spent soon after.
constexpr double kDrag = 0.004;
constexpr double kBounce = 0.75;
constexpr double kTopSpeed = 26;  // however often it is split, the eye can follow it

struct BulletKind {
  TypeName type;
  Vec2 line_of_fire;
};

constexpr PerSlot<BulletKind> kBullets{{
    {"obj_proyectil1j6", {1, 0}},
    {"obj_proyectil2j6", {-1, 0}},
    {"obj_proyectil3j6", {0, 1}},
    {"obj_proyectil4j6", {0, -1}},
    {"obj_proyectil5j6", {0, 1}},
    {"obj_proyectil6j6", {0, -1}},
}};

}  // namespace

Bullet::Bullet(Slot kind) : Actor(kBullets[kind].type), kind_(kind) {}

Vec2 Bullet::line_of_fire(Slot kind) { return kBullets[kind].line_of_fire; }

void Bullet::split_off(Vec2 at, Vec2 new_velocity) {
  auto& splinter = create<Bullet>(at, kind_);
  splinter.velocity = new_velocity;
  splinter.split_from_ = *this;
}

void Bullet::created() {
  sprite = &kind_.sprite(kBulletSprites);
  depth = layer::kEffects - 1;  // in front of its own trail
  add_body({.shape = Shape::circle(kRadius),
            .mass = kLaunchImpulse / kMuzzleSpeed,
            .drag = kDrag,
            .friction = 0,
            .bounce = kBounce,
            .top_speed = kTopSpeed,
            .fixed_rotation = true,
            .bullet = true});
  collides_with<Bullet>()
      .only_if([this](const Bullet& other) {
        return split_from_.get() != &other && other.split_from_.get() != this;
      })
      .then(&Instance::remove);
  collides_with<BulletStop>().then(&Instance::remove);
  collides_with<Wall>();
  collides_with<PlayerButton>();
  collides_with<Cactus>().then([this] { play_during_match(snd_balacactus); });
  // These two shatter at a touch, so they do not deflect it.
  senses<Stone>().then([this] { play_during_match(snd_balaroca); });
  senses<Barrel>().then(&Bullet::slow_down);

  body().apply_impulse(line_of_fire(kind_) * kLaunchImpulse);
  previous_position_ = position;
  play(snd_disparoj6);
  visible = false;
  show_.set(1);
}

void Bullet::removed() {
  if (!state().juego) return;
  burst(room(), obj_particulas, kBurstParticles, sprite_area(),
        {&spr_part_humo1, &spr_part_humo2, &spr_part_escombro});
  play(snd_balaexplotaj6);
}

void Bullet::step() {
  if (split_from_ && apart_from(*split_from_)) split_from_ = {};
  // One that has not moved yet faces the way it is about to.
  angle = direction(position == previous_position_ ? velocity : position - previous_position_);
  previous_position_ = position;
  if (speed() < kSpentSpeed) remove();
  burst(room(), obj_particulas_sinf_menor, kTrailParticles, Rect::around(position, kTrailSpread),
        {&spr_part_neutra, &spr_part_humo1, &spr_part_humo2});
}

// No longer touching, and not closing in either.
bool Bullet::apart_from(const Bullet& other) const {
  const Vec2 gap = position - other.position;
  return gap.length() > 2 * kRadius && dot(gap, velocity - other.velocity) >= 0;
}

void Bullet::play_during_match(const Sound& sound) const {
  if (state().juego) play(sound);
}

void Bullet::slow_down() {
  play_during_match(snd_balabarril);
  velocity = velocity / kBarrelBraking;
}

}  // namespace kandoria::vaqueros
