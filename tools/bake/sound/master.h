#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/signal.h"

namespace kandoria::bake::sound {

constexpr double kStandardLoudness = -18;  // decibels below full scale, at level 0
constexpr double kCeiling = 0.85;

// The RMS of the loudest twentieth of a second. Deep bass counts for less, as it does to the ear.
double loudness(const Signal& signal);

// Takes out any offset, brings the sound to its level under the ceiling, and fades both ends
// unless it is a loop. The signal must not be silent.
Signal master(const Signal& mixed, const Recipe& recipe);

}  // namespace kandoria::bake::sound
