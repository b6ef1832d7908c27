/*
 * Turns a mix into the finished sound: rumble goes first, then a quiet tail, then the ends are
 * faded, and last the gain and limiter are applied. Loudness is measured on the trimmed and faded
 * signal, so the gain fits what is kept.
 */
#include "bake/sound/master.h"

#include <algorithm>

#include "bake/sound/filters.h"

namespace kandoria::bake::sound {
namespace {

constexpr double kLoudnessWindow = 0.05;
constexpr double kDeepBass = 90;
constexpr double kInaudibleRumble = 25;
constexpr double kKnee = 0.55;  // peaks above this are rounded off
constexpr double kFadeIn = 0.001;
constexpr double kFadeOut = 0.008;
constexpr double kInaudibleTail = -48;  // decibels below the loudest part

Signal without_bass(const Signal& signal, double cutoff, bool looped) {
  return filtered(signal, {Pass::kHigh, Curve{{{0, cutoff}}}}, looped);
}

// Leaves samples up to the knee alone and bends the rest towards the ceiling without reaching past
// it: 0.85 comes out as about 0.78.
double limited(double sample) {
  constexpr double kRoom = kCeiling - kKnee;
  const double excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

void trim_tail(Signal& signal) {
  const double floor = loudness(signal) * from_decibels(kInaudibleTail);
  while (!signal.empty() && std::abs(signal.back()) < floor) signal.pop_back();
}

void fade_ends(Signal& signal) {
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // The first and the last sample both become exactly 0.
    signal[i] *= ease(seconds(i) / kFadeIn) * ease(seconds(signal.size() - 1 - i) / kFadeOut);
  }
}

}  // namespace

double loudness(const Signal& signal) {
  const Signal heard = without_bass(signal, kDeepBass, false);
  const std::size_t window = samples(kLoudnessWindow);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i];
    // Keeps a running sum over 2205 samples. A shorter sound is still divided by the whole window,
    // so it measures quieter.
    if (i >= window) energy -= heard[i - window] * heard[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

Signal master(const Signal& mixed, const Recipe& recipe) {
  Signal signal = without_bass(mixed, kInaudibleRumble, recipe.loop);
  // Trimming must precede the fade, or the cut would leave an abrupt end.
  if (!recipe.length) trim_tail(signal);
  if (!recipe.loop) fade_ends(signal);
  const double gain = from_decibels(kStandardLoudness + recipe.level) / loudness(signal);
  for (double& sample : signal) sample = limited(gain * sample);
  return signal;
}

}  // namespace kandoria::bake::sound
