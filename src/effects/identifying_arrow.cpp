/*
 * Shows an arrow that two alarms drive: one removes it after 180 frames, the other toggles its
 * visibility every 10.
 */
#include "effects/identifying_arrow.h"

#include "assets/effects.h"

namespace kandoria {
namespace {

constexpr int kLifeFrames = 180;
constexpr int kBlinkFrames = 10;

}  // namespace

void IdentifyingArrow::created() {
  sprite = &spr_flecha_identificadora;
  depth = layer::kEffects;
  expiry_.set(kLifeFrames);
  blink_.set(kBlinkFrames);
}

void IdentifyingArrow::blink() {
  // A steady arrow returns before the alarm is set again, so it stays visible.
  if (sentido <= 0) return;
  visible = !visible;
  blink_.set(kBlinkFrames);
}

IdentifyingArrow& place_arrow(Room& room, Vec2 at, Slot slot) {
  auto& arrow = room.create<IdentifyingArrow>(at);
  arrow.frame = slot.index();
  arrow.sentido = slot.on_left() ? 1 : 2;
  return arrow;
}

}  // namespace kandoria
