/*
 * Holds a plane up at the start, then swaps the solid platform for a falling one at the same
 * place. The swap needs both the start alarm to have gone off and the nearest plane to be more
 * than kHoldingDistance away.
 */
#include "games/21_aviones/platform.h"

#include "assets/21_aviones.h"
#include "games/21_aviones/plane.h"
#include "games/kit/spin.h"

namespace kandoria::aviones {
namespace {

constexpr int kStartDelay = 10;
constexpr double kHoldingDistance = 10;
constexpr double kTumbleTorque = 5;
constexpr Angle kTumble = 1.5_deg;  // a frame
constexpr int kDepth = 2;           // behind the planes and their exhaust

}  // namespace

void StartPlatform::created() {
  sprite = &spr_platafor_aviones;
  depth = kDepth;
  solid = true;
  add_body({.kind = BodyKind::kStatic, .shape = Shape::box(kSize.x, kSize.y)});
  collides_with<obj_colisionador_aviones>();
  start_.set(kStartDelay);
}

void StartPlatform::step() {
  const auto* cercano = room().nearest<obj_colisionador_aviones>(position);
  // With no plane in the room the pointer is null, which counts as not in use.
  const bool in_use = cercano != nullptr && distance_to(*cercano) <= kHoldingDistance;
  if (!empezo || in_use) return;
  create<FallingPlatform>(position);
  remove();
}

void FallingPlatform::created() {
  sprite = &spr_platafor_aviones_cae;
  depth = kDepth;
  // The inertia is worked out for the same torque that is applied next, so both calls must share
  // kTumbleTorque.
  add_body({.inertia = inertia_for(kTumbleTorque, kTumble)});
  tumble_either_way(*this, kTumbleTorque);
}

}  // namespace kandoria::aviones
