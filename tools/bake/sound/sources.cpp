#include "bake/sound/sources.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace kandoria::bake::sound {
namespace {

constexpr double kFastest = 0.45;  // cycles per sample; anything above one half would alias

struct Partial {
  double ratio;
  double strength;
  double damping;  // how much faster than the note it dies
};

constexpr Partial kMallet[]{{1, 1, 0}, {3.98, 0.5, 9}, {9.2, 0.2, 24}};
constexpr Partial kBell[]{{1, 1, 0},      {2.01, 0.5, 1}, {2.76, 0.7, 2},
                          {4.07, 0.3, 3}, {5.4, 0.4, 5},  {8.93, 0.2, 8}};

// The cycles gone by at every sample. A drone is retuned a hair, to end on a whole cycle.
Signal phases(const Signal& speed, double ratio, bool drone) {
  const double total = ratio * std::accumulate(speed.begin(), speed.end(), 0.0);
  if (drone && total > 0) ratio *= std::round(total) / total;
  Signal phase(speed.size());
  for (std::size_t i = 1; i < speed.size(); ++i) phase[i] = phase[i - 1] + ratio * speed[i - 1];
  return phase;
}

// A sawtooth whose jump is rounded off over two samples, which keeps it from aliasing.
double saw(double phase, double speed) {
  const double t = phase - std::floor(phase);
  const double since_jump = std::max(0.0, 1 - t / speed);
  const double until_jump = std::max(0.0, 1 - (1 - t) / speed);
  return 2 * t - 1 + since_jump * since_jump - until_jump * until_jump;
}

double triangle(double phase, double speed) {
  double sum = 0;
  for (int n = 1; n <= 15 && n * speed < kFastest; n += 2) {
    sum += std::sin(kTurn * n * phase) / (n % 4 == 1 ? n * n : -n * n);
  }
  return sum;
}

// A string plucked near its end: the higher a harmonic, the sooner it is gone.
double pluck(double phase, double speed, double progress) {
  constexpr double kPluckedAt = 0.14;
  double sum = 0;
  for (int n = 1; n <= 20 && n * speed < kFastest; ++n) {
    const double strength = std::sin(n * kPluckedAt * kTurn / 2) / n;
    sum += strength * std::exp(-(n - 1) * progress) * std::sin(kTurn * n * phase);
  }
  return sum;
}

double struck(std::span<const Partial> partials, double phase, double speed, double progress) {
  double sum = 0;
  for (const auto& [ratio, strength, damping] : partials) {
    if (ratio * speed >= kFastest) break;
    sum += strength * std::exp(-damping * progress) * std::sin(kTurn * ratio * phase);
  }
  return sum;
}

// Noise in short pops of random strength, `speed` of them per sample.
Signal crackle(const Signal& speed, Random& random) {
  constexpr double kPopDecay = 0.988;
  Signal output(speed.size());
  double pop = 1;
  for (std::size_t i = 0; i < speed.size(); ++i) {
    if (std::abs(random()) < speed[i]) pop = std::max(pop, std::abs(random()));
    output[i] = pop * random();
    pop *= kPopDecay;
  }
  return output;
}

double wave(Source source, double phase, double speed, double progress, Random& random) {
  switch (source) {
    case Source::kSine: return std::sin(kTurn * phase);
    case Source::kTriangle: return triangle(phase, speed);
    case Source::kSquare: return saw(phase + 0.5, speed) - saw(phase, speed);
    case Source::kSaw: return saw(phase + 0.5, speed);
    case Source::kPluck: return pluck(phase, speed, progress);
    case Source::kMallet: return struck(kMallet, phase, speed, progress);
    case Source::kBell: return struck(kBell, phase, speed, progress);
    default: return random();
  }
}

}  // namespace

Signal oscillate(const Layer& layer, const Signal& speed, Random& random) {
  if (layer.source == Source::kCrackle) return crackle(speed, random);
  const Signal carrier = phases(speed, 1, layer.drone);
  const Signal modulator = phases(speed, layer.fm_ratio, layer.drone);
  Signal output(speed.size());
  for (std::size_t i = 0; i < speed.size(); ++i) {
    const double progress = 1.0 * i / speed.size();
    const double fm = layer.fm_depth.at(progress) * std::sin(kTurn * modulator[i]) / kTurn;
    output[i] = wave(layer.source, carrier[i] + fm, std::min(speed[i], kFastest),
                     layer.drone ? 0 : progress, random);
  }
  return output;
}

}  // namespace kandoria::bake::sound
