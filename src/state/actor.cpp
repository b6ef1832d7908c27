/*
 * Starts an actor's sounds while the shared switch `sonido` is on, and hands back Voice::kNone
 * while it is off.
 */
#include "state/actor.h"

namespace kandoria {

Voice Actor::play(const Sound& sound) const {
  return state().sonido ? engine().audio().play(sound) : Voice::kNone;
}

void Actor::play_unless_playing(const Sound& sound) const {
  if (!playing(sound)) play(sound);
}

Voice Actor::loop(const Sound& sound) const {
  return state().sonido ? engine().audio().loop(sound) : Voice::kNone;
}

}  // namespace kandoria
