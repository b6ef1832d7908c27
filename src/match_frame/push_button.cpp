/*
 * The press only shrinks and clicks; act() waits for the release, after scale is restored.
 */
#include "match_frame/push_button.h"

#include "assets/effects.h"

namespace kandoria {

void PushButton::pointer_pressed(Vec2 /*at*/) {
  set_scale(kPressedScale);
  play(snd_click);
}

void PushButton::pointer_released(Vec2 /*at*/) {
  set_scale(1);
  act();
}

}  // namespace kandoria
