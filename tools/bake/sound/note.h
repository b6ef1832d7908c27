#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/signal.h"

namespace kandoria::bake::sound {

// One sounding of a layer.
struct Note {
  double length;
  double pitch = 0;      // 0 keeps the layer's own
  double transpose = 1;  // multiplies the pitch and the filters' frequencies
};

// Starts and ends in silence, unless it is a drone, whose end meets its start.
Signal render_note(const Layer& layer, const Note& note, Random& random);

}  // namespace kandoria::bake::sound
