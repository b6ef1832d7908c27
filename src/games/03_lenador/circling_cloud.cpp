/*
 * Drifts one cloud with its wind and, past the limit, swaps it for a new one with fresh speed,
 * size and height.
 */
#include "games/03_lenador/circling_cloud.h"

namespace kandoria::lenador {
namespace {

constexpr Range kSpeed{0.3, 0.9};
constexpr Range kSize{0.5, 1};
constexpr Range kWayBack{2000, 2500};
constexpr Range kAltitude{50, 150};

}  // namespace

void CirclingCloud::created() {
  depth = layer::kScenery;
  velocidad = random().real(kSpeed);
  set_scale(random().real(kSize));
}

void CirclingCloud::step() {
  position.x += wind_.way * velocidad;
  // Multiplying by the sign serves both winds: at -601 with limit -600, -1 times -1 is positive,
  // so it is replaced.
  if ((position.x - wind_.gone_at) * wind_.way <= 0) return;
  const Vec2 upwind{position.x - wind_.way * random().real(kWayBack), random().real(kAltitude)};
  create<CirclingCloud>(upwind, wind_, *sprite);
  remove();
}

}  // namespace kandoria::lenador
