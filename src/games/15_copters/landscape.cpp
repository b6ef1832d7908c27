#include "games/15_copters/landscape.h"

#include "assets/15_copters.h"
#include "assets/effects.h"
#include "effects/particles.h"

namespace kandoria::copters {
namespace {

constexpr int kIsletDepth = 20;
constexpr int kPlatformDepth = 10;
constexpr double kGrip = 4;  // makes up for the slipperiness of what stands on it
constexpr double kDriftSpeed = 0.2;
constexpr int kSprayInterval = 5;
constexpr double kSpraySpread = 8;

}  // namespace

void Ground::created() {
  solid = true;
  add_body({.kind = BodyKind::kStatic, .shape = Shape::box(size_.x, size_.y), .friction = kGrip});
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

void Platform::created() {
  sprite = &spr_plataf_copters;
  depth = kPlatformDepth;
  add_body({.kind = BodyKind::kKinematic,
            .shape = Shape::polygon({{-50, 0}, {50, 0}, {54, 24}, {26, 40}, {-26, 40}, {-54, 24}}),
            .friction = kGrip});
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
  return distancia < 100 ? 1.2 - distancia / 500 : 1;
}

}  // namespace kandoria::copters
