#include "games/18_spring/lava.h"

#include <utility>

#include "assets/18_spring.h"
#include "effects/particles.h"

namespace kandoria::spring {
namespace {

constexpr int kFirstEmberDelay = 10;
constexpr int kMostEmberDelay = 3;
constexpr double kEmberHeight = 80;
constexpr double kFlowAnimation = 0.2;
constexpr double kStretch = 160;  // the pictures are a little wider, so that no seam shows
// Well under the surface, so that an agent is seen to sink in.
constexpr Rect kBed{0, -30, kScreen.width(), 100};
// A pool shows the top of the flow, its surface a little above the pool's own top.
constexpr double kPoolSurface = 8;

Shape bed_and(const std::vector<Rect>& pools) {
  Shape shape = Shape::box(kBed);
  for (const Rect& pool : pools) shape = shape + Shape::box(pool);
  return shape;
}

}  // namespace

Lava::Lava(std::vector<Rect> pools)
    : ScoringSolid(bed_and(pools), "obj_lavaj2_new"), pools_(std::move(pools)) {}

void Lava::created() {
  ScoringSolid::created();
  sprite = &spr_lavaj2_new;
  animation_speed = kFlowAnimation;
  depth = -1;  // in front of the agents that sink in it
  ember_.set(kFirstEmberDelay);
}

void Lava::throw_ember() {
  create<Ember>({random().real(0, kScreen.width()), position.y - kEmberHeight});
  ember_.set(random().whole(1, kMostEmberDelay));
}

void Lava::draw(Canvas& canvas) {
  for (int i = 0; i * kStretch < kBed.width(); ++i) {
    canvas.sprite(*sprite, position + Vec2{i * kStretch, 0}, look());
  }
  const int shown = static_cast<int>(frame);
  for (const Rect& pool : pools_) {
    const Rect part{0, 0, pool.width(), pool.height() + kPoolSurface};
    canvas.sprite_part(*sprite, shown, part, position + pool.corner() - Vec2{0, kPoolSurface});
  }
}

}  // namespace kandoria::spring
