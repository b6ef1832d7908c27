#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace kandoria::bake::sound {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

// Mono samples; full scale is -1 to 1.
using Signal = std::vector<double>;

inline std::size_t samples(double seconds) { return std::lround(seconds * kSampleRate); }
inline double seconds(std::size_t samples) { return static_cast<double>(samples) / kSampleRate; }
inline double from_decibels(double decibels) { return std::pow(10, decibels / 20); }
inline double from_semitones(double semitones) { return std::exp2(semitones / 12); }

// Rises without a corner from 0 at x = 0 to 1 at x = 1, and stays there.
inline double ease(double x) { return x >= 1 ? 1 : (1 - std::cos(x * kTurn / 2)) / 2; }

// Adds `part` to `sum` from sample `start` on; `sum` grows as needed.
inline void add(Signal& sum, const Signal& part, double gain = 1, std::size_t start = 0) {
  if (sum.size() < start + part.size()) sum.resize(start + part.size());
  for (std::size_t i = 0; i < part.size(); ++i) sum[start + i] += gain * part[i];
}

// Numbers from -1 to 1. The standard distributions differ between libraries, so none is used.
class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}
  double operator()() { return 2.0 * engine_() / std::mt19937::max() - 1; }

 private:
  std::mt19937 engine_;
};

}  // namespace kandoria::bake::sound
