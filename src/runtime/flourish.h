#pragma once

// The runtime's ready-made effects. The caller brings a white sprite for each.

#include "runtime/assets.h"
#include "runtime/colour.h"

namespace kandoria {

class Room;

enum class EffectSize { kSmall = 1, kMedium = 2, kLarge = 4 };
enum class EffectLayer { kBelow, kAbove };  // the things in play

struct Flourish {
  EffectSize size = EffectSize::kMedium;
  Colour colour = kWhite;
  EffectLayer layer = EffectLayer::kAbove;
};

// A ring that widens and fades.
void show_ring(Room& room, const Sprite& ring, Vec2 at, const Flourish& style);

// A few puffs that rise and thin out.
void show_rising_smoke(Room& room, const Sprite& puff, Vec2 at, const Flourish& style);

}  // namespace kandoria
