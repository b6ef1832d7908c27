/*
 * Sets up the tees and the water, and moves the drops, drips and clouds around them. A terrace is
 * a static body that balls can land on, while the water is only a picture here, drawn three times
 * on a turning phase. Drops and drips fade a little each step, and a drip also ends when it meets
 * the water.
 */
#include "games/20_golf/course.h"

#include "assets/20_golf.h"

namespace kandoria::golf {
namespace {

constexpr Angle kWaveStep = 0.8_deg;
constexpr double kDropFade = 0.02;
constexpr double kDripFade = 0.04;
constexpr double kNearCloudSpeed = 0.5;
constexpr double kFarCloudSpeed = 0.2;
constexpr double kFarCloudAlpha = 0.5;
constexpr double kCloudGoneAt = -100;

}  // namespace

void Terrace::created() {
  sprite = &spr_solido_42;
  // The higher it stands, the further back.
  depth = kTerraceDepth - static_cast<int>(position.y / 100);
  // The constructor has already set scale.x to the slot's inward direction, which mirrors the
  // solid along with the picture: at -1 the turf's front edge moves from 15 to -15.
  const double ahead = scale.x;
  const Shape turf = Shape::polygon(
      {{-330 * ahead, 0}, {15 * ahead, 0}, {8 * ahead, 24}, {-62 * ahead, 64}, {-330 * ahead, 64}});
  const Shape cliff = Shape::box(Rect::around({-196 * ahead, 270}, {268, 460}));
  add_body({.kind = BodyKind::kStatic, .shape = turf + cliff});
}

void Water::created() {
  sprite = &spr_agua_j42;
  depth = kWaterDepth;
}

void Water::draw(Canvas& canvas) {
  // The phase advances with each draw, and 360 / 0.8 = 450 draws make a full turn.
  rotacion += kWaveStep;
  const auto draw_wave = [&](double radius, Angle lead, double shade) {
    // A shade of 0.2 gives 255 * 0.8 = 204, a slightly darker wave.
    const auto light = static_cast<std::uint8_t>(std::lround(255 * (1 - shade)));
    canvas.sprite(*sprite, position + polar(radius, rotacion + lead),
                  {.tint = {light, light, light}});
  };
  draw_wave(20, 0_deg, 0);
  draw_wave(20, 120_deg, 0.1);
  draw_wave(8, -120_deg, 0.2);
}

void WaterDrop::created() {
  sprite = &spr_gotaagua_42;
  depth = layer::kEffects;
  set_scale(random().real(0.5, 1.1));
  add_body({});
  // Thrown within 25 degrees of straight up, to either side.
  velocity = polar(random().real(2, 5.5), {random().real(65, 115)});
}

void WaterDrop::step() { fade_out(kDropFade); }

void Drip::created() {
  sprite = &spr_goteo_42;
  depth = kFittingDepth;
  scale.x = 0.5;
  senses<Water>().then(&Instance::remove);
}

void Drip::step() { fade_out(kDripFade); }

void SlowCloud::created() {
  sprite = &spr_nube_42;
  frame = random().whole(0, 2);
  // One cloud in three is far away. This one flag sets its depth and faintness here and its slower
  // drift in step().
  profundidad = random().one_in(3);
  depth = profundidad ? kFarCloudDepth : kNearCloudDepth;
  alpha = profundidad ? kFarCloudAlpha : 1;
}

void SlowCloud::step() {
  position.x -= profundidad ? kFarCloudSpeed : kNearCloudSpeed;
  if (position.x < kCloudGoneAt) remove();
}

}  // namespace kandoria::golf
