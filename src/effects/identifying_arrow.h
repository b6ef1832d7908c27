#pragma once

#include "state/actor.h"

namespace kandoria {

// Points at a player's figure for the first three seconds of a match.
class IdentifyingArrow final : public Actor {
 public:
  IdentifyingArrow() : Actor("obj_flecha_identificadora") {}

  int sentido = 0;  // 0 is steady; 1 (left side) and 2 (right side) blink

 private:
  void created() override;
  void blink();

  Alarm expiry_{*this, &Instance::remove};
  Alarm blink_{*this, &IdentifyingArrow::blink};
};

// Places a blinking arrow in the slot's colour.
IdentifyingArrow& place_arrow(Room& room, Vec2 at, Slot slot);

}  // namespace kandoria
