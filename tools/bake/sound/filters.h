#pragma once

#include "bake/sound/curve.h"
#include "bake/sound/signal.h"

namespace kandoria::bake::sound {

enum class Pass { kLow, kBand, kHigh };

constexpr double kFlatQ = 0.707;

// A two-pole filter whose cutoff follows the curve, multiplied by `transpose`.
struct Filter {
  Pass pass;
  Curve cutoff;
  double q = kFlatQ;
  double transpose = 1;
};

// A looped signal is filtered as if it had been playing already, so its seam stays smooth.
Signal filtered(const Signal& input, const Filter& filter, bool looped);

// These two lengthen the signal by the time they take to die away.
Signal with_echo(Signal signal, double delay, double feedback);
Signal with_reverb(Signal signal, double time, double amount);

}  // namespace kandoria::bake::sound
