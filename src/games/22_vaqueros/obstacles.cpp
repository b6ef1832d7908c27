#include "games/22_vaqueros/obstacles.h"

#include "assets/22_vaqueros.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "games/22_vaqueros/bullet.h"

namespace kandoria::vaqueros {
namespace {

constexpr int kPieces = 30;
constexpr int kStoneShapes = 3;
constexpr Vec2 kSplitOffset{20, 20};

constexpr int kCactusHits = 3;
constexpr double kCactusAnimationSpeed = 0.4;
constexpr double kCactusGrowth = 0.1;
constexpr double kWobbleFrequency = 2;
constexpr double kWobbleDamping = 0.7;
// A ribbed cactus with four straight faces, pointed at the top, the bottom and both sides, that
// hangs a little below the root it is welded at. A straight shot meets one of its faces at 45
// degrees and glances off across the street rather than back along its own line. Its points reach
// no further than a round cactus of the same width would, so wherever the spawner roots it, it
// stays clear of the points where the cowboys at the top and the bottom of the street fire.
constexpr double kCactusReach = 21;
constexpr Vec2 kCactusCentre{0, 8};
Shape cactus_shape() {
  return Shape::polygon(
      {kCactusCentre + Vec2{0, -kCactusReach}, kCactusCentre + Vec2{kCactusReach, 0},
       kCactusCentre + Vec2{0, kCactusReach}, kCactusCentre + Vec2{-kCactusReach, 0}});
}
// Heavy enough to turn a bullet aside, while a hit near its top still bends it visibly.
constexpr double kCactusMass = 400;
constexpr double kCactusInertia = 120'000;

}  // namespace

void Obstacle::shatter(std::initializer_list<const Sprite*> pieces) const {
  burst(room(), obj_particulas, kPieces, sprite_area(), pieces);
}

void Stone::created() {
  sprite = &spr_piedraj6;
  frame = random().whole(0, kStoneShapes - 1);
  add_body({.kind = BodyKind::kStatic, .shape = Shape::circle(31)});
  senses<Bullet>().then(&Stone::split);
}

void Stone::split(Bullet& bullet) {
  shatter({&spr_part_humo1, &spr_part_humo1, &spr_part_humo2});
  const auto [vx, vy] = bullet.velocity;
  bullet.split_off(position - kSplitOffset, {vx + vy, vx + vy});
  bullet.split_off(position + kSplitOffset, {vx - vy, vy - vx});
  remove();
}

void Cactus::created() {
  sprite = &spr_cactusj6;
  animation_speed = kCactusAnimationSpeed;
  set_scale(kCactusGrowth);
  add_body({.shape = cactus_shape(), .mass = kCactusMass, .inertia = kCactusInertia});
  collides_with<Bullet>().then([this] { ++choques; });
  room().physics().join(
      create<CactusAnchor>(position), *this,
      WeldJoint{
          .anchor = position, .frequency = kWobbleFrequency, .damping_ratio = kWobbleDamping});
}

void Cactus::removed() { shatter({&spr_part_verdeclaro, &spr_part_verde, &spr_part_verde}); }

void Cactus::step() {
  if (!at_least(scale.x, 1)) set_scale(scale.x + kCactusGrowth);
  if (choques >= kCactusHits) remove();
}

void Barrel::created() {
  sprite = &spr_barrilj6;
  add_body({.kind = BodyKind::kStatic, .shape = Shape::box(48, 58)});
  senses<Bullet>().then([this] {
    shatter({&spr_part_madera1, &spr_part_madera2});
    remove();
  });
}

}  // namespace kandoria::vaqueros
