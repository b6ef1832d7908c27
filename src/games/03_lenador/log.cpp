#include "games/03_lenador/log.h"

#include <utility>

#include "assets/03_lenador.h"
#include "effects/particles.h"
#include "effects/solids.h"
#include "effects/sound_groups.h"
#include "games/03_lenador/lumberjack.h"

namespace kandoria::lenador {
namespace {

constexpr int kChips = 30;
constexpr Range kFirstPause{30, 90};
constexpr Range kPause{60, 180};  // between two logs of one side

// It falls slowly enough to be followed by eye, and comes off the ramp at about 5 units a frame.
constexpr double kRadius = 22;
constexpr double kGravityScale = 0.85;
constexpr double kGrip = 0.8;
constexpr double kBounce = 0.2;

// A slower log is harder to clear.
constexpr double kDrag = 0.0025;

// A log lands on it just off the ridge and leaves it already rolling.
constexpr double kFootOffset = 57;

Shape slope(double side) {
  return Shape::polygon({{0, 0}, {0, -Ramp::kHeight}, {kFootOffset * side, 0}});
}

}  // namespace

void Log::created() {
  sprite = &spr_troncoj3;
  add_body({.shape = Shape::circle(kRadius),
            .drag = kDrag,
            .spin_drag = kDrag,
            .friction = kGrip,
            .bounce = kBounce,
            .gravity_scale = kGravityScale});
  collides_with<Wall>();
  collides_with<Ramp>().then(&Log::knock_on_ramp);
  collides_with<Lumberjack>().then(&Log::shatter);
}

void Log::step() {
  if (!state().juego) room().physics().paused = true;
  const int cuantosplayers = room().count<Lumberjack>();
  if (cuantosplayers <= 1) remove();
}

void Log::knock_on_ramp() {
  if (!std::exchange(sone, true)) play(snd_click);
}

void Log::shatter() {
  play(kCrySounds);
  play(snd_tocoj3);
  burst(room(), obj_particulas, kChips, sprite_area(), {&spr_part_madera1, &spr_part_madera2});
  remove();
}

void Ramp::created() {
  sprite = &spr_trianguloj3;
  add_body({.kind = BodyKind::kStatic, .shape = slope(-1) + slope(+1), .friction = kGrip});
  left_.set(random().rounded(kFirstPause));
  right_.set(random().rounded(kFirstPause));
}

void Ramp::drop_log(Alarm& next, double side) {
  if (state().juego) create<Log>({position.x + side * random().real(kDropOffset), 0});
  next.set(random().rounded(kPause));
}

}  // namespace kandoria::lenador
