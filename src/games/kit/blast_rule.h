#pragma once

// What an explosion does to the things around it. Only the newest of its kind counts, so several at
// once cost a single point, and one that is still fading never shields from the next.

#include "effects/animations.h"
#include "games/kit/spin.h"

namespace kandoria {

inline constexpr double kBlastReach = 64;  // from an explosion's centre to a box

// For barrels, which an explosion sets off during its whole life. Null if there is none.
template <class Kind>
const Blast* blast_reaching(const Instance& instance) {
  const Blast* blast = instance.room().newest<Kind>();
  return blast != nullptr && instance.distance_to(blast->position) <= kBlastReach ? blast : nullptr;
}

// For a player's end step: an explosion hurts only in the frame in which it appears.
template <class Kind>
const Blast* blast_hurting(const Instance& player) {
  const Blast* blast = blast_reaching<Kind>(player);
  return blast != nullptr && blast->fresh() ? blast : nullptr;
}

inline void throw_back(Instance& thrown, Vec2 from, double impulse) {
  push_with_spin(thrown, polar(impulse, direction(from, thrown.position)));
}

}  // namespace kandoria
