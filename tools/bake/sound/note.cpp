/*
 * Renders one note of a layer. The pitch, with its bends and wobbles, becomes a speed for each
 * sample; the oscillator turns speeds into a wave, which passes through the vowel, the filters and
 * the overdrive. The envelope and tremolo come last, so overdrive doesn't flatten them. Random
 * numbers are drawn in this order from one generator, so an extra draw changes what follows it.
 */
#include "bake/sound/note.h"

#include <algorithm>

#include "bake/sound/filters.h"
#include "bake/sound/sources.h"

namespace kandoria::bake::sound {
namespace {

constexpr double kShortestAttack = 0.0015;
constexpr double kShortestRelease = 0.004;
constexpr double kHeldRelease = 0.05;
constexpr double kDecay = 4;  // a plain note falls by e to this power over its length
constexpr double kDefaultBandQ = 2;

// A drone wobbles a whole number of times in its loop.
double wobble_rate(const Wobble& wobble, const Layer& layer, const Note& note) {
  if (!layer.drone) return wobble.rate;
  // A rate of 0.33 over a 10 s loop makes 3.3 turns, rounded to 3, so the rate becomes 0.3. At
  // least one turn is kept.
  return std::max(1.0, std::round(wobble.rate * note.length)) / note.length;
}

Curve jitter(double depth, double length, Random& random) {
  constexpr double kTurnsPerSecond = 90;
  // Half a second makes 46 turns and so 47 points; the extra turn keeps the divisor above zero for
  // very short notes.
  const int turns = 1 + static_cast<int>(length * kTurnsPerSecond);
  Curve curve;
  for (int i = 0; i <= turns; ++i) curve.points.push_back({1.0 * i / turns, depth * random()});
  return curve;
}

// Speeds are in cycles per sample: 441 Hz is 0.01. Bend, roughness and vibrato add up in semitones
// before they scale the pitch.
Signal speeds(const Layer& layer, const Note& note, Random& random) {
  const Curve rough = layer.rough > 0 ? jitter(layer.rough, note.length, random) : Curve{};
  const double vibrato_rate = wobble_rate(layer.vibrato, layer, note);
  Signal speed(samples(note.length));
  for (std::size_t i = 0; i < speed.size(); ++i) {
    const double progress = 1.0 * i / speed.size();
    // A stroke's own pitch replaces the layer's whole curve. Noise without a pitch gets 0 here,
    // which its source doesn't read.
    const double pitch = note.pitch > 0 ? note.pitch : layer.pitch.frequency_at(progress);
    const double vibrato = layer.vibrato.depth * std::sin(kTurn * vibrato_rate * seconds(i));
    const double bend = layer.bend.at(progress) + rough.at(progress) + vibrato;
    speed[i] = pitch * note.transpose * from_semitones(bend) / kSampleRate;
  }
  return speed;
}

Signal spoken(const Signal& throat, const Layer& layer) {
  // A sawtooth weakens towards the treble, which the upper formants have to make up for.
  constexpr std::array kStrength{1.0, 1.1, 0.8};
  constexpr std::array kSharpness{4.0, 7.0, 9.0};
  Signal voice;
  for (std::size_t i = 0; i < layer.formants.size(); ++i) {
    // No transpose is passed, so the formants stay put when a note is shifted, as a mouth keeps
    // its size.
    const Filter formant{Pass::kBand, layer.formants[i], kSharpness[i]};
    add(voice, filtered(throat, formant, layer.drone), kStrength[i]);
  }
  return voice;
}

// Scaling by the peak first makes `drive` mean the same at any input level: a drive of 2 puts the
// new peak at about 0.96.
void overdrive(Signal& signal, double drive) {
  double peak = 0;
  for (const double sample : signal) peak = std::max(peak, std::abs(sample));
  if (peak == 0) return;
  for (double& sample : signal) sample = std::tanh(drive * sample / peak);
}

Signal coloured(Signal signal, const Layer& layer, const Note& note) {
  const auto apply = [&](Pass pass, const Curve& cutoff, double default_q) {
    if (cutoff.empty()) return;
    // One `q` on the layer replaces the default of all three filters, though not the sharpness of
    // the formants.
    const Filter filter{pass, cutoff, layer.q > 0 ? layer.q : default_q, note.transpose};
    signal = filtered(signal, filter, layer.drone);
  };
  if (!layer.formants.front().empty()) signal = spoken(signal, layer);
  apply(Pass::kHigh, layer.highpass, kFlatQ);
  apply(Pass::kBand, layer.bandpass, kDefaultBandQ);
  apply(Pass::kLow, layer.lowpass, kFlatQ);
  if (layer.drive > 0) overdrive(signal, layer.drive);
  return signal;
}

double envelope(const Layer& layer, double time, double length) {
  const double shape = layer.shape.empty() ? 1 : layer.shape.at(time / length);
  if (layer.drone) return shape;
  // The upper bound stays above the shortest attack, as std::clamp requires, even for a note of
  // almost no length.
  const double attack = std::clamp(layer.attack, kShortestAttack, std::max(length, 0.005));
  // A held note of 0.09 s releases over 0.03 s, so that a short one isn't all release.
  const double release = layer.hold ? std::min(kHeldRelease, length / 3) : kShortestRelease;
  const double edges = ease(time / attack) * ease((length - time) / release);
  // Held and shaped notes have no decay of their own. Returning during the attack also keeps the
  // division below from meeting a zero, since later samples lie between attack and length.
  if (layer.hold || !layer.shape.empty() || time <= attack) return edges * shape;
  const double fallen = (time - attack) / (length - attack);
  // The last factor pulls the decay down to exactly 0 at the end, where the exponential alone
  // would leave about 0.018. Halfway the product is about 0.13.
  return edges * std::exp(-kDecay * fallen) * (1 - std::pow(fallen, 4));
}

}  // namespace

Signal render_note(const Layer& layer, const Note& note, Random& random) {
  Signal signal = coloured(oscillate(layer, speeds(layer, note, random), random), layer, note);
  const double tremolo_rate = wobble_rate(layer.tremolo, layer, note);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // The dip starts at 0, so a depth of 0.4 swings the gain between 1 and 0.6.
    const double dip = (1 - std::cos(kTurn * tremolo_rate * seconds(i))) / 2;
    signal[i] *= envelope(layer, seconds(i), note.length) * (1 - layer.tremolo.depth * dip);
  }
  return signal;
}

}  // namespace kandoria::bake::sound
