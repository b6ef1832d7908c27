#pragma once

#include <span>

#include "runtime/engine.h"
#include "runtime/instance.h"
#include "runtime/room.h"
#include "state/layer.h"
#include "state/shared_state.h"

namespace kandoria {

// Sounds of which each use plays one, picked at random.
using SoundGroup = std::span<const Sound* const>;

// An instance that knows the shared state, and whose sounds obey the sound switch.
class Actor : public Instance {
 public:
  using Instance::Instance;

  [[nodiscard]] SharedState& state() const { return engine().shared<SharedState>(); }

  Voice play(const Sound& sound) const;
  Voice play(SoundGroup group) const { return play(*random().pick(group)); }
  void play_unless_playing(const Sound& sound) const;
  Voice loop(const Sound& sound) const;
  void stop(const Sound& sound) const { engine().audio().stop(sound); }
  [[nodiscard]] bool playing(const Sound& sound) const { return engine().audio().playing(sound); }

 protected:
  // Lowers the alpha, and removes the actor once nothing is left of it.
  void fade_out(double step) {
    alpha -= step;
    if (at_most(alpha, 0)) remove();
  }
};

}  // namespace kandoria
