#include "games/15_copters/landscape.h"

#include <cmath>

#include "assets/15_copters.h"
#include "assets/effects.h"
#include "effects/particles.h"

namespace kandoria::copters {
namespace {

constexpr int kBoughDepth = 30;
constexpr int kIsletDepth = 20;
constexpr int kPlatformDepth = 10;
constexpr double kGrip = 4;        // makes up for the slipperiness of what stands on it
constexpr double kDeckGrip = 0.2;  // just enough to carry a copter along
constexpr double kDriftSpeed = 0.2;
constexpr int kSprayInterval = 5;
constexpr double kSpraySpread = 8;
constexpr double kNearGround = 100;
constexpr double kScaleOnGround = 1.2;

// Its slope ends on the rim of the corner button.
Shape bough_shape(double inward) {
  return Shape::polygon(
      {{0, -40}, {400 * inward, -40}, {400 * inward, 0}, {48 * inward, 131}, {0, 131}});
}

}  // namespace

void Ground::created() {
  solid = true;
  add_body({.kind = BodyKind::kStatic, .shape = Shape::box(size_.x, size_.y), .friction = kGrip});
}

Bough::Bough(double inward) : Wall(bough_shape(inward), {.friction = 0}) {
  sprite = &spr_enramada;
  scale.x = inward;
  depth = kBoughDepth;
}

// A peak between two ledges, so that one level pass seldom takes both castaways. Its sides slope,
// and whoever is dragged against them slides over.
void Islet::created() {
  sprite = &spr_isla;
  depth = kIsletDepth;
  solid = true;
  add_body({.kind = BodyKind::kStatic,
            .shape = Shape::polygon({{-196, 0}, {-146, -58}, {146, -58}, {196, 0}}) +
                     Shape::polygon({{-72, -58}, {-46, -118}, {46, -118}, {72, -58}}),
            .friction = kGrip});
}

// Its ends are sharp and its keel slopes, so a copter that flies into it glances off.
void Platform::created() {
  sprite = &spr_plataf_copters;
  depth = kPlatformDepth;
  add_body({.kind = BodyKind::kKinematic,
            .shape = Shape::polygon({{-54, 0}, {54, 0}, {52, 8}, {16, 30}, {-16, 30}, {-52, 8}}),
            .friction = kDeckGrip});
  const double sentido = position.x < kScreen.centre().x ? -1 : 1;
  velocity.x = sentido * kDriftSpeed;
}

void Waterfall::created() { spray_.set(kSprayInterval); }

void Waterfall::spray() {
  const Vec2 at = position + Vec2{random().real(-kSpraySpread, kSpraySpread), 0};
  const Sprite& drop = *random().pick({&spr_part_agua, &spr_part_neutra});
  auto& particle = create<Particle>(at, obj_particulasmaslentas, drop);
  particle.set_scale(random().real(0.2, 0.8));
  particle.depth = layer::kScenery;
  spray_.set(kSprayInterval);
}

double scale_near_ground(const Instance& instance) {
  const double distancia = instance.distance_to<Ground>();
  return distancia < kNearGround ? std::lerp(kScaleOnGround, 1.0, distancia / kNearGround) : 1;
}

}  // namespace kandoria::copters
