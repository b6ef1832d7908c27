#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/signal.h"

namespace kandoria::bake::sound {

// All layers together, with echo and reverb, at the recipe's length if it states one.
Signal mix(const Recipe& recipe);

}  // namespace kandoria::bake::sound
