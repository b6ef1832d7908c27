/*
 * Filters a signal and adds echo or reverb. Echo is one feedback delay line; reverb sums six such
 * lines in parallel and sends the sum through three all-pass filters in turn. Both pad the signal
 * with silence first, because the helpers return only as many samples as they are given.
 */
#include "bake/sound/filters.h"

#include <algorithm>
#include <array>

namespace kandoria::bake::sound {
namespace {

// The tangent in `filtered` shoots up near half the sample rate, so a cutoff of 18000 Hz
// transposed up an octave stops at 19845 Hz.
constexpr double kHighestCutoff = 0.45 * kSampleRate;
constexpr double kDiedAway = 0.001;

// What comes back from a delay line that loses some treble on every round.
Signal reflections(const Signal& input, std::size_t delay, double feedback) {
  constexpr double kBrightness = 0.6;
  Signal output(input.size());
  double dulled = 0;
  // The first `delay` samples stay silent and the dry sound is left out, so callers add the result
  // to their signal.
  for (std::size_t i = delay; i < input.size(); ++i) {
    dulled = std::lerp(dulled, input[i - delay] + output[i - delay], kBrightness);
    output[i] = feedback * dulled;
  }
  return output;
}

// An all-pass filter: smears echoes in time and leaves their colour alone.
Signal diffused(const Signal& input, std::size_t delay) {
  constexpr double kSmear = 0.6;
  Signal output(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    output[i] = -kSmear * input[i];
    if (i >= delay) output[i] += input[i - delay] + kSmear * output[i - delay];
  }
  return output;
}

}  // namespace

// A state-variable filter with trapezoidal integrators, which stays stable under any sweep.
Signal filtered(const Signal& input, const Filter& filter, bool looped) {
  constexpr std::size_t kRetuneEvery = 8;
  Signal output(input.size());
  const double damping = 1 / filter.q;
  double band_state = 0;
  double low_state = 0;
  double g = 0;
  // For a loop, the first round only charges the two states; the second overwrites its output.
  for (int round = looped ? 2 : 1; round > 0; --round) {
    for (std::size_t i = 0; i < input.size(); ++i) {
      if (i % kRetuneEvery == 0) {
        const double cutoff = filter.transpose * filter.cutoff.frequency_at(1.0 * i / input.size());
        g = std::tan(std::numbers::pi * std::min(cutoff, kHighestCutoff) / kSampleRate);
      }
      const double band = (band_state + g * (input[i] - low_state)) / (1 + g * (g + damping));
      const double low = low_state + g * band;
      band_state = 2 * band - band_state;
      low_state = 2 * low - low_state;
      switch (filter.pass) {
        case Pass::kLow: output[i] = low; break;
        // Damping brings the peak at the cutoff back to 1, whatever the q.
        case Pass::kBand: output[i] = damping * band; break;
        case Pass::kHigh: output[i] = input[i] - damping * band - low; break;
      }
    }
  }
  return output;
}

Signal with_echo(Signal signal, double delay, double feedback) {
  // Feedback must lie strictly between 0 and 1. At 0.5, ten rounds bring an echo below 0.001.
  const double rounds = std::ceil(std::log(kDiedAway) / std::log(feedback));
  signal.resize(signal.size() + samples(delay * rounds));
  add(signal, reflections(signal, samples(delay), feedback));
  return signal;
}

Signal with_reverb(Signal signal, double time, double amount) {
  // Primes, so that the echoes never line up into a pitch.
  constexpr std::array kWallDelays{1031, 1213, 1399, 1583, 1777, 1949};
  constexpr std::array kDiffuserDelays{487, 211, 79};
  signal.resize(signal.size() + samples(time));
  Signal wet;
  for (const int delay : kWallDelays) {
    // Longer delays make fewer rounds, so they keep more on each to die away in the same time. For
    // 1 s, 1031 samples give a feedback of about 0.85.
    add(wet, reflections(signal, delay, std::pow(kDiedAway, seconds(delay) / time)));
  }
  for (const int delay : kDiffuserDelays) wet = diffused(wet, delay);
  add(signal, wet, amount / std::sqrt(kWallDelays.size()));
  return signal;
}

}  // namespace kandoria::bake::sound
