#include "games/20_golf/fittings.h"

#include <algorithm>
#include <utility>

#include "assets/20_golf.h"
#include "games/20_golf/course.h"

namespace kandoria::golf {
namespace {

constexpr double kFlutterSpeed = 0.12;
constexpr double kFlagRise = 50;  // how far above the water the flag stands at its full height

// Low and even-sided, since only one corner is solid and neither side should gain by it.
Shape corner_shape() { return Shape::polygon({{-19, 14}, {0, 12.5}, {19, 14}}); }

}  // namespace

Fitting::Fitting(TypeName type, const Sprite& picture, Shape shape)
    : Actor(type), shape_(std::move(shape)) {
  sprite = &picture;
}

void Fitting::created() {
  depth = kFittingDepth;
  // Its island never turns. Left free to turn, a fitting far out from the joint's anchor swings
  // about it whenever the island starts or stops; unturned, the joint only has to carry it along.
  add_body({.shape = std::move(shape_), .fixed_rotation = true});
}

LeftCorner::LeftCorner() : Obstacle("obj_solidoplat_42", spr_solidoplat_42, corner_shape()) {}

SideBlock::SideBlock() : Obstacle("obj_solidoplat3_42", spr_solidoplat3_42, Shape::box(26, 24)) {}

RightCorner::RightCorner() : Fitting("obj_solidoplat2_42", spr_solidoplat2_42, corner_shape()) {}

// It stands just proud of the green, so that a ball must be nearly down to find it.
Hole::Hole() : Fitting("obj_hoyo_42", spr_hoyo_42, Shape::box({-7, 1, 7, 12})) {}

void Hole::draw(Canvas& canvas) {
  draw_self(canvas);
  // The flag grows out of the cup, or it would show before its island and after it.
  const double raised = std::clamp((kWaterLevel - position.y) / kFlagRise, 0.0, 1.0);
  canvas.sprite(spr_bandera_42, position,
                {.frame = room().frames_run() * kFlutterSpeed, .scale = {raised, raised}});
}

}  // namespace kandoria::golf
