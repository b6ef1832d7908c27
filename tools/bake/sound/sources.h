#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/signal.h"

namespace kandoria::bake::sound {

// The layer's raw waveform. `speed` is its pitch at every sample, in cycles per sample.
Signal oscillate(const Layer& layer, const Signal& speed, Random& random);

}  // namespace kandoria::bake::sound
