/*
 * Moves clouds and streaks left at a steady speed and removes them once they have left the view.
 * Looks and cloud speed are drawn at random on creation, so neighbours differ.
 */
#include "games/01_botes/weather.h"

#include "assets/01_botes.h"

namespace kandoria::botes {
namespace {

constexpr double kCloudGoneX = -450;
constexpr Vec2 kShadowOffset{-64, 64};
constexpr double kShadowAlpha = 0.3;

}  // namespace

void SeaCloud::created() {
  sprite = &spr_nubebotes;
  depth = layer::kEffects - 2;
  velocidad = random().pick({1, 2, 3});
  frame = random().rounded(0, 8);
}

void SeaCloud::step() {
  position.x -= velocidad;
  if (position.x < kCloudGoneX) remove();
}

void SeaCloud::draw(Canvas& canvas) {
  // The shadow goes first, so that the cloud covers it where they overlap.
  canvas.sprite(*sprite, position + kShadowOffset,
                {.frame = frame, .tint = kBlack, .alpha = kShadowAlpha});
  draw_self(canvas);
}

void Streak::created() {
  sprite = &spr_rayita;
  depth = layer::kScenery;
  scale.x = random().pick({1.0, 0.8, 0.6, 0.4, 0.2});
  alpha = random().pick({0.5, 0.9});
}

void Streak::step() {
  position.x -= velocidad;
  // Tests the drawn right edge, because the width varies with the random scale.
  if (sprite_area().right < kScreen.left) remove();
}

}  // namespace kandoria::botes
